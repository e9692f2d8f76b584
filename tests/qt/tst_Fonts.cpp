/*
 * Checks that platform::withCellHeight picks the largest pixel size whose font height fits a given
 * cell. The expected size comes from largestFittingSize, a plain countdown, for four base fonts at
 * cell heights 1 to 48, which makes 192 rows.
 */
#include <QFont>
#include <QFontMetrics>
#include <QTest>

#include "platform/qt/Font.h"

namespace {

// The definition: counting down from the cell height, the first size whose cell fits.
int largestFittingSize(QFont font, int cellHeight) {
    int pixelSize = cellHeight;
    font.setPixelSize(pixelSize);
    // Stops at 1 even if that is still too tall, because setPixelSize needs a size above 0.
    while (pixelSize > 1 && QFontMetrics(font).height() > cellHeight)
        font.setPixelSize(--pixelSize);
    return pixelSize;
}

QFont font(const char* face, int pixelSize, int weight) {
    QFont result(QString::fromUtf8(face));
    result.setPixelSize(pixelSize);
    result.setWeight(static_cast<QFont::Weight>(weight));
    return result;
}

} // namespace

class FontsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the data function builds its fonts, so the substitutions are in place when
    // a face is first resolved.
    void initTestCase() { platform::installFontSubstitutions(); }

    void cellHeightGivesTheLargestFittingSize_data() {
        QTest::addColumn<QFont>("base");
        QTest::addColumn<int>("cellHeight");
        const struct {
            const char* name;
            QFont base;
        } bases[] = {
            {"page font from an 11-pixel control", font("雅黑", 11, 700)},
            {"regular from 12 pixels", font("宋体", 12, 400)},
            {"from a size larger than the cell", font("MS Shell Dlg", 40, 400)},
            {"Latin face", font("DejaVu Sans", 9, 400)},
        };
        // The base's own size must not matter: 40 pixels is above most of the cells, 9 below most.
        for (const auto& base : bases) {
            for (int cellHeight = 1; cellHeight <= 48; ++cellHeight) {
                QTest::addRow("%s, cell %d", base.name, cellHeight) << base.base << cellHeight;
            }
        }
    }

    void cellHeightGivesTheLargestFittingSize() {
        QFETCH(QFont, base);
        QFETCH(int, cellHeight);
        const QFont result = platform::withCellHeight(base, cellHeight);
        QCOMPARE(result.pixelSize(), largestFittingSize(base, cellHeight));
        // Apart from the pixel size the result must equal the base, so a lost weight or changed
        // family fails here.
        QFont expected = base;
        expected.setPixelSize(result.pixelSize());
        QCOMPARE(result, expected);
    }
};

QTEST_MAIN(FontsTest)
#include "tst_Fonts.moc"
