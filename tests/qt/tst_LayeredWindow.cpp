#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include "platform/qt/LayeredWindow.h"

namespace {

const QColor key(255, 0, 0);
const QColor ring(0, 0, 0);
const QColor body(240, 240, 240);
const QSize ellipse(50, 50);

// A window of an odd size, so that at fractional ratios its device size is rounded, framed as
// the main window is: a black ring, a ring in the colour key, a black ring, the body.
class FramedWindow : public QWidget {
public:
    FramedWindow() {
        setFixedSize(331, 203);
        m_layered.setColourKey(key);
        m_layered.setRoundRectRegion(rect(), ellipse);
    }

    const platform::qt::LayeredWindow& layered() const { return m_layered; }

    void paint(QPainter& painter) {
        m_layered.beginPaint(painter);
        const QColor colours[] = {ring, key, ring, body};
        int inset = 0;
        for (const QColor& colour : colours) {
            m_layered.fillRoundRect(painter, rect().adjusted(inset, inset, -inset, -inset), ellipse,
                                    colour);
            inset += 2;
        }
        m_layered.endPaint(painter);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paint(painter);
    }

private:
    platform::qt::LayeredWindow m_layered{*this};
};

// What the window paints, at `ratio` device pixels to a logical one. Painted straight into the
// image: a widget's render clips to its mask, which is in logical pixels.
QImage paintedAt(FramedWindow& window, qreal ratio) {
    QImage image(window.size() * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    window.paint(painter);
    return image;
}

// The lengths of the runs of one colour from `start` inwards by `step`, up to the body.
QList<int> runsToTheBody(const QImage& image, QPoint start, QPoint step) {
    QList<int> runs;
    QRgb previous = 0;
    for (QPoint p = start; image.rect().contains(p) && image.pixel(p) != body.rgb(); p += step) {
        if (runs.isEmpty() || image.pixel(p) != previous)
            runs.append(0);
        previous = image.pixel(p);
        ++runs.last();
    }
    return runs;
}

bool shown(const QImage& image, QPoint p) {
    return qAlpha(image.pixel(p)) != 0;
}

} // namespace

class LayeredWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ratios_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QList<int>>("rings");
        QTest::newRow("1") << 1.0 << QList<int>{2, 2, 2};
        // Ring edges at 2.5, 5 and 7.5 device pixels: a centre on an edge counts as inside.
        QTest::newRow("1.25") << 1.25 << QList<int>{2, 3, 2};
        QTest::newRow("1.5") << 1.5 << QList<int>{3, 3, 3};
        QTest::newRow("2") << 2.0 << QList<int>{4, 4, 4};
    }

    void ringsScaleWithTheRatioAlikeOnEverySide_data() { ratios_data(); }
    void ringsScaleWithTheRatioAlikeOnEverySide() {
        QFETCH(qreal, ratio);
        QFETCH(QList<int>, rings);
        FramedWindow window;
        const QImage image = paintedAt(window, ratio);
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        const int mx = image.width() / 2;
        const int my = image.height() / 2;
        QCOMPARE(runsToTheBody(image, {0, my}, {1, 0}), rings);
        QCOMPARE(runsToTheBody(image, {right, my}, {-1, 0}), rings);
        QCOMPARE(runsToTheBody(image, {mx, 0}, {0, 1}), rings);
        QCOMPARE(runsToTheBody(image, {mx, bottom}, {0, -1}), rings);
        QCOMPARE(image.pixel(0, my), ring.rgb());
        QVERIFY(!shown(image, {rings[0], my}));
    }

    // The four corners mirror each other, down to the device pixel.
    void outlineIsSymmetric_data() { ratios_data(); }
    void outlineIsSymmetric() {
        QFETCH(qreal, ratio);
        FramedWindow window;
        const QImage image = paintedAt(window, ratio);
        QCOMPARE(image.mirrored(true, false), image);
        QCOMPARE(image.mirrored(false, true), image);
    }

    // Within one logical row of a corner the outline still steps from device row to device row.
    void cornersFollowTheArcInDevicePixels_data() {
        QTest::addColumn<qreal>("ratio");
        for (qreal ratio : {1.25, 1.5, 2.0, 3.0})
            QTest::addRow("%g", ratio) << ratio;
    }
    void cornersFollowTheArcInDevicePixels() {
        QFETCH(qreal, ratio);
        FramedWindow window;
        const QImage image = paintedAt(window, ratio);
        const auto firstShown = [&](int y) {
            int x = 0;
            while (!shown(image, {x, y}))
                ++x;
            return x;
        };
        bool stepsWithinALogicalRow = false;
        for (int y = 1; y < qRound(25 * ratio); ++y) {
            if (qFloor(y / ratio) == qFloor((y - 1) / ratio) && firstShown(y) != firstShown(y - 1))
                stepsWithinALogicalRow = true;
        }
        QVERIFY(stepsWithinALogicalRow);
    }

    // What the window shows and where it takes the pointer are one and the same shape.
    void shapeAgreesWithThePaintPixelForPixel_data() { ratios_data(); }
    void shapeAgreesWithThePaintPixelForPixel() {
        QFETCH(qreal, ratio);
        FramedWindow window;
        const QImage image = paintedAt(window, ratio);
        const QRegion shape = window.layered().shape(ratio);
        QCOMPARE(shape.boundingRect(), image.rect());
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (shape.contains(QPoint(x, y)) != shown(image, {x, y}))
                    QFAIL(qPrintable(
                        QStringLiteral("shape and paint differ at %1,%2").arg(x).arg(y)));
            }
        }
    }

    // As a dialog's pages are: painted through a layered window, but given no shape.
    void aWindowWithNeitherRegionNorKeyKeepsItsShape() {
        QWidget page;
        page.resize(100, 60);
        platform::qt::LayeredWindow layered(page);
        QImage image(page.size(), QImage::Format_ARGB32);
        QPainter painter(&image);
        layered.beginPaint(painter);
        layered.fillRoundRect(painter, page.rect(), ellipse, key);
        layered.endPaint(painter);
        QVERIFY(page.mask().isEmpty());
        QVERIFY(!page.testAttribute(Qt::WA_WState_Created));
    }
};

QTEST_MAIN(LayeredWindowTest)
#include "tst_LayeredWindow.moc"
