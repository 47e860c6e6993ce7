// The canvas on the Qt front end: text in Qt's glyphs, and what the screen
// shows of the canvas.
#include "canvas_ink.h"
#include "on_screen.h"
#include "qt_canvas_image.h"
#include "test_window.h"

#include <memory>

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

} // namespace

class CanvasTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { window.reset(); }

    void textSitsOnWhiteCellsThatSpacesAlsoPaint();
    void textOutsideTheSurfaceIsClipped();
    void screenShowsThePictureOnlyAfterTheHandler();
    void screenShowsEachChangeWhereItWasDrawn_data();
    void screenShowsEachChangeWhereItWasDrawn();
    void screenShowsAFreshSurfaceWholeAfterAShortText_data();
    void screenShowsAFreshSurfaceWholeAfterAShortText();
    void screenShowsGlyphsThatReachOutOfTheirCells();

private:
    QImage onScreen() const { return ::onScreen(*widgetOf(*image)); }

    std::unique_ptr<TestWindow> window;
    ImageControl* image = nullptr;
};

void CanvasTest::init()
{
    window = std::make_unique<TestWindow>();
    image = window->add<ImageControl>(Rect{10, 10, 120, 80});
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(&window->qt()));
}

void CanvasTest::textSitsOnWhiteCellsThatSpacesAlsoPaint()
{
    Canvas& canvas = image->canvas();
    fill(canvas, clBlack);
    QCOMPARE(ink(canvas), 120 * 80);

    canvas.textOut(20, 30, "    ");
    // The blanks are a white box from their top-left corner, nothing outside it.
    QCOMPARE(canvas.pixel(20, 30), clWhite);
    QCOMPARE(canvas.pixel(19, 30), clBlack);
    QCOMPARE(canvas.pixel(20, 29), clBlack);
    int width = 0, height = 0;
    while (canvas.pixel(20 + width, 30) == clWhite)
        ++width;
    while (canvas.pixel(20, 30 + height) == clWhite)
        ++height;
    QVERIFY(width > 4 && height > 8);
    QCOMPARE(inkWithin(canvas, {20, 30, width, height}), 0);
    QCOMPARE(ink(canvas), 120 * 80 - width * height);

    // Text over its own white box: some ink, all of it within the box.
    canvas.textOut(20, 30, "80");
    QVERIFY(inkWithin(canvas, {20, 30, width, height}) > 0);
    QCOMPARE(ink(canvas), 120 * 80 - width * height + inkWithin(canvas, {20, 30, width, height}));
}

void CanvasTest::textOutsideTheSurfaceIsClipped()
{
    Canvas& canvas = image->canvas();
    canvas.textOut(-30, -5, "888888");
    canvas.textOut(110, 75, "888888");

    QCOMPARE(canvas.size(), (Size{120, 80}));
    QVERIFY(inkWithin(canvas, {0, 0, 20, 10}) > 0);
    QVERIFY(inkWithin(canvas, {110, 75, 10, 5}) > 0);
    QCOMPARE(inkWithin(canvas, {20, 10, 90, 65}), 0);
}

void CanvasTest::screenShowsThePictureOnlyAfterTheHandler()
{
    Canvas& canvas = image->canvas();
    QCoreApplication::processEvents();
    PaintCounter counter;
    widgetOf(*image)->installEventFilter(&counter);

    for (int y = 0; y < 20; ++y) {
        canvas.moveTo(0, y);
        canvas.lineTo(100, y);
    }
    canvas.textOut(0, 30, "text");
    QCOMPARE(counter.paints, 0);

    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 1);
    QCOMPARE(widgetOf(*image)->grab().toImage().pixelColor(50, 10), QColor(Qt::black));
}

void CanvasTest::screenShowsEachChangeWhereItWasDrawn_data()
{
    QTest::addColumn<int>("drawing");
    for (int k = 0; k < int(std::size(partialDrawings)); ++k)
        QTest::newRow(partialDrawings[k].first) << k;
}

void CanvasTest::screenShowsEachChangeWhereItWasDrawn()
{
    QFETCH(int, drawing);
    Canvas& canvas = image->canvas();
    fill(canvas, clBlack);
    QCoreApplication::processEvents();
    QCOMPARE(onScreen(), imageOf(canvas));

    canvas.setPenColor(clRed);
    partialDrawings[drawing].second(canvas);
    QCoreApplication::processEvents();
    QCOMPARE(onScreen(), imageOf(canvas));
}

void CanvasTest::screenShowsAFreshSurfaceWholeAfterAShortText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("at");

    QTest::newRow("label, as a press before any plot writes it") << QStringLiteral("40  243") << QPoint(50, 50);
    QTest::newRow("label at the top-left corner") << QStringLiteral("-10  0") << QPoint(0, 0);
}

// The surface is made by the first drawing, a label here: the whole control
// turns white on screen, not only the label's cells.
void CanvasTest::screenShowsAFreshSurfaceWholeAfterAShortText()
{
    QFETCH(QString, text);
    QFETCH(QPoint, at);
    QCoreApplication::processEvents();

    image->canvas().textOut(at.x(), at.y(), text.toStdString());
    QCoreApplication::processEvents();

    QCOMPARE(onScreen(), imageOf(image->canvas()));
}

// Some glyphs of the surface's face ink a pixel left of their cell ("J") or
// above it ("À"): over a red picture that pixel turns black, and the screen
// must show it.
void CanvasTest::screenShowsGlyphsThatReachOutOfTheirCells()
{
    Canvas& canvas = image->canvas();
    fill(canvas, clRed);
    QCoreApplication::processEvents();

    canvas.textOut(40, 30, "J\u00C0");
    int blackOutsideTheCells = 0;
    for (int k = 0; k < 20; ++k) {
        blackOutsideTheCells += canvas.pixel(39, 30 + k) == clBlack ? 1 : 0; // left of them
        blackOutsideTheCells += canvas.pixel(40 + k, 29) == clBlack ? 1 : 0; // above them
    }
    QVERIFY2(blackOutsideTheCells > 0, "no glyph reaches out of its cell in this face: the test proves nothing");
    QCoreApplication::processEvents();
    QCOMPARE(onScreen(), imageOf(canvas));
}

QTEST_MAIN(CanvasTest)
#include "tst_canvas.moc"
