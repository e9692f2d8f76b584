/*
 * Compares the pixel rows of rounded rectangles with expected rows, given as y, first and last
 * column, both ends included. A pixel counts when its centre, at half coordinates, lies inside or
 * on the edge. The last two numbers of a rectangle are the full width and height of the corner
 * ellipse, so 10 and 10 mean a radius of 5.
 */
#include <QTest>
#include <vector>

#include "platform/RoundRectRows.h"

using platform::PixelRow;
using platform::RoundRect;

// QTest needs its column types known to Qt's meta-type system.
Q_DECLARE_METATYPE(RoundRect)
Q_DECLARE_METATYPE(std::vector<PixelRow>)

namespace {

QString describe(const std::vector<PixelRow>& rows) {
    // Compared as text so that a failure prints the rows: {0, 0, 3} becomes "0: 0..3".
    QStringList text;
    for (const PixelRow& row : rows)
        text << QStringLiteral("%1: %2..%3").arg(row.y).arg(row.first).arg(row.last);
    return text.join(QStringLiteral(", "));
}

} // namespace

// Each row worked out by hand from the pixel centres.
class RoundRectRowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pixelsWhoseCentresLieInside_data() {
        QTest::addColumn<RoundRect>("rect");
        QTest::addColumn<std::vector<PixelRow>>("rows");
        QTest::newRow("square corners") << RoundRect{0, 0, 4, 3, 0, 0}
                                        << std::vector<PixelRow>{{0, 0, 3}, {1, 0, 3}, {2, 0, 3}};
        QTest::newRow("edges through pixel centres take those pixels")
            << RoundRect{0.5, 0.5, 3.5, 2.5, 0, 0}
            << std::vector<PixelRow>{{0, 0, 3}, {1, 0, 3}, {2, 0, 3}};
        QTest::newRow("edges just past pixel centres leave those pixels")
            << RoundRect{0.6, 0.6, 3.4, 2.4, 0, 0} << std::vector<PixelRow>{{1, 1, 2}};
        // (3.5, 0.5) lies 4.74 from the centre (5, 5), (2.5, 0.5) 5.15.
        QTest::newRow("circle of radius 5")
            << RoundRect{0, 0, 10, 10, 10, 10}
            << std::vector<PixelRow>{{0, 3, 6}, {1, 1, 8}, {2, 1, 8}, {3, 0, 9}, {4, 0, 9},
                                     {5, 0, 9}, {6, 0, 9}, {7, 1, 8}, {8, 1, 8}, {9, 3, 6}};
        // The radii shrink to 5 and 2. Row 0 is 1.5 above the middle, where the ellipse reaches 5
        // × √(1 − 0.75²) = 3.3 to either side of x 5: centres 2.5 to 7.5.
        QTest::newRow("ellipse larger than the rectangle is cut to it")
            << RoundRect{0, 0, 10, 4, 100, 100}
            << std::vector<PixelRow>{{0, 2, 7}, {1, 0, 9}, {2, 0, 9}, {3, 2, 7}};
        QTest::newRow("empty") << RoundRect{2, 2, 2, 2, 0, 0} << std::vector<PixelRow>{};
    }

    void pixelsWhoseCentresLieInside() {
        QFETCH(RoundRect, rect);
        QFETCH(std::vector<PixelRow>, rows);
        QCOMPARE(describe(platform::roundRectRows(rect)), describe(rows));
    }
};

QTEST_MAIN(RoundRectRowsTest)
#include "tst_RoundRectRows.moc"
