// The line rasteriser against the textbook Bresenham loop of textbook_line.h.
#include "line_raster.h"
#include "textbook_line.h"

#include <QRandomGenerator>
#include <QtTest>

#include <climits>

namespace {

using Pixels = QList<QPoint>;

// Works in two stages: stepsInside picks the range of steps to paint within the clip, then
// forEachPixel visits that range. The pixels are kept in the order they are visited, and comparing
// lists compares that order too, so a line drawn from the wrong end fails.
Pixels rasterised(QPoint from, QPoint to, const QRect& clip)
{
    const BresenhamLine line(from, to);
    Pixels pixels;
    line.forEachPixel(line.stepsInside(clip), [&](QPoint pixel) { pixels.append(pixel); });
    return pixels;
}

// Spans -1000 to 999 both ways. The lines drawn with it stay within 9 of the origin, so nothing is
// clipped.
const QRect everywhere(-1000, -1000, 2000, 2000);

} // namespace

class LineRasterTest : public QObject {
    Q_OBJECT

private slots:
    void paintsTheseExactPixels_data();
    void paintsTheseExactPixels();
    void matchesTheTextbookInEveryDirection();
    void clipsExactlyTheTextbookPixels();
    void farEndPointsAreClippedNotWalked_data();
    void farEndPointsAreClippedNotWalked();
};

// A line includes its start and excludes its end, so each list holds as many pixels as the larger
// of the two distances: (0, 0) to (5, 2) gives five, and a point to itself none.
void LineRasterTest::paintsTheseExactPixels_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<Pixels>("pixels");

    QTest::newRow("point to itself paints nothing") << QPoint(4, 4) << QPoint(4, 4) << Pixels{};
    QTest::newRow("one pixel long") << QPoint(4, 4) << QPoint(5, 4) << Pixels{{4, 4}};
    QTest::newRow("horizontal, end excluded") << QPoint(0, 0) << QPoint(3, 0) << Pixels{{0, 0}, {1, 0}, {2, 0}};
    QTest::newRow("vertical upwards") << QPoint(2, 3) << QPoint(2, 0) << Pixels{{2, 3}, {2, 2}, {2, 1}};
    QTest::newRow("diagonal to the top left") << QPoint(3, 3) << QPoint(0, 0) << Pixels{{3, 3}, {2, 2}, {1, 1}};
    // At x = 1 the exact row is 0.5. The tie goes to the row the line started on: row 0 here, row
    // 1 in the next case, so the two directions paint different pixels.
    QTest::newRow("half-way tie stays on the start row") << QPoint(0, 0) << QPoint(2, 1) << Pixels{{0, 0}, {1, 0}};
    QTest::newRow("same tie drawn backwards") << QPoint(2, 1) << QPoint(0, 0) << Pixels{{2, 1}, {1, 1}};
    QTest::newRow("steep") << QPoint(0, 0) << QPoint(1, 3) << Pixels{{0, 0}, {0, 1}, {1, 2}};
    // The exact rows at x = 1 to 4 are 0.4, 0.8, 1.2 and 1.6, which round to 0, 1, 1 and 2.
    QTest::newRow("shallow") << QPoint(0, 0) << QPoint(5, 2)
                             << Pixels{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}};
}

void LineRasterTest::paintsTheseExactPixels()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(Pixels, pixels);
    QCOMPARE(rasterised(from, to, everywhere), pixels);
}

void LineRasterTest::matchesTheTextbookInEveryDirection()
{
    const QPoint from(0, 0);
    // The 361 end points cover all eight octants, both axes, the diagonals and the line of no
    // length.
    for (int x = -9; x <= 9; ++x) {
        for (int y = -9; y <= 9; ++y) {
            const QPoint to(x, y);
            QVERIFY2(rasterised(from, to, everywhere) == textbookLine(from, to, everywhere),
                     qPrintable(QStringLiteral("to (%1, %2)").arg(x).arg(y)));
        }
    }
}

void LineRasterTest::clipsExactlyTheTextbookPixels()
{
    // The fixed seed makes a failing line come back on the next run, and the message names its
    // ends.
    QRandomGenerator random(20240601);
    // The clip covers x from 0 to 19 and y from 0 to 14, while the ends range from -40 to 40
    // because the upper limit of bounded is excluded. Lines can thus cross the clip, miss it, or
    // start or end within it.
    const QRect clip(0, 0, 20, 15);
    for (int line = 0; line < 5000; ++line) {
        const QPoint from(random.bounded(-40, 41), random.bounded(-40, 41));
        const QPoint to(random.bounded(-40, 41), random.bounded(-40, 41));
        QVERIFY2(rasterised(from, to, clip) == textbookLine(from, to, clip),
                 qPrintable(QStringLiteral("(%1, %2) to (%3, %4)").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y())));
    }
}

void LineRasterTest::farEndPointsAreClippedNotWalked_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<Pixels>("pixels");

    Pixels row, diagonal;
    for (int i = 0; i < 8; ++i) {
        row.append({i, 5});
        diagonal.append({i, i});
    }
    // The distance here is 4294967295, which does not fit in a 32-bit int, and visiting every step
    // would take over four billion turns.
    QTest::newRow("across the whole 32-bit width") << QPoint(INT_MIN, 5) << QPoint(INT_MAX, 5) << row;
    QTest::newRow("back across it") << QPoint(INT_MAX, 5) << QPoint(INT_MIN, 5) << Pixels(row.rbegin(), row.rend());
    QTest::newRow("corner to corner") << QPoint(INT_MIN, INT_MIN) << QPoint(INT_MAX, INT_MAX) << diagonal;
    QTest::newRow("passing beside the clip") << QPoint(INT_MIN, 100) << QPoint(INT_MAX, 101) << Pixels{};
    QTest::newRow("starting far away, ending inside") << QPoint(-2000000000, 3) << QPoint(4, 3)
                                                     << Pixels{{0, 3}, {1, 3}, {2, 3}, {3, 3}};
    // Six million steps are still few enough for the textbook loop to supply the expected pixels.
    // At x = 0 the exact row is -2 + 3000000 * 11 / 6000000 = 3.5, so the first column of the clip
    // falls on a tie, where the smallest error in the skipped steps would change the row.
    const QPoint start(-3000000, -2), end(3000000, 9);
    QTest::newRow("long shallow line, as the textbook walks it") << start << end
                                                               << textbookLine(start, end, {0, 0, 8, 8});
}

void LineRasterTest::farEndPointsAreClippedNotWalked()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(Pixels, pixels);
    QCOMPARE(rasterised(from, to, {0, 0, 8, 8}), pixels);
}

// Points and rectangles need no application object, so this macro runs the tests without one.
QTEST_APPLESS_MAIN(LineRasterTest)
#include "tst_line_raster.moc"
