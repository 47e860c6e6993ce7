// The drawing surface of the image control, read pixel by pixel.
#include "colors.h"
#include "image_control.h"
#include "on_screen.h"

#include <QtTest>

#include <memory>

namespace {

// The pixels of `image` inside `area` that are not white.
int inkWithin(const QImage& image, const QRect& area)
{
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ink += image.pixelColor(x, y) != clWhite ? 1 : 0;
    return ink;
}

int ink(const QImage& image)
{
    return inkWithin(image, image.rect());
}

// Drawings over a black picture that change a part of it, each one way a
// repaint may miss: a line that runs backwards on one axis or both, one from
// far outside, text.
using Drawing = void (*)(Canvas&);
const std::pair<const char*, Drawing> drawings[] = {
    {"line right to left", [](Canvas& c) { c.moveTo(100, 50); c.lineTo(20, 50); }},
    {"line upwards", [](Canvas& c) { c.moveTo(30, 70); c.lineTo(30, 5); }},
    {"steep line up and left", [](Canvas& c) { c.moveTo(90, 75); c.lineTo(60, 2); }},
    {"line from far outside", [](Canvas& c) { c.moveTo(-100000, -50000); c.lineTo(119, 79); }},
    {"text", [](Canvas& c) { c.textOut(40, 30, QStringLiteral("123  45")); }},
    {"two lines apart", [](Canvas& c) { c.moveTo(5, 5); c.lineTo(10, 10); c.moveTo(110, 70); c.lineTo(100, 60); }},
};

// Counts the paint events a control receives.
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

    void startsWhiteAtTheControlsSizeWithABlackPen();
    void lineLeavesItsEndPixelAndUsesThePenColour();
    void drawingOutsideIsClipped();
    void textSitsOnWhiteCellsThatSpacesAlsoPaint();
    void followsTheControlsSizeKeepingTheTopLeft();
    void screenShowsThePictureOnlyAfterTheHandler();
    void screenShowsEachChangeWhereItWasDrawn_data();
    void screenShowsEachChangeWhereItWasDrawn();
    void screenShowsAFreshSurfaceWholeAfterAShortText_data();
    void screenShowsAFreshSurfaceWholeAfterAShortText();
    void screenShowsGlyphsThatReachOutOfTheirCells();

private:
    std::unique_ptr<QWidget> window;
    ImageControl* image = nullptr;
};

void CanvasTest::init()
{
    window = std::make_unique<QWidget>();
    window->resize(300, 200);
    image = new ImageControl(window.get(), {10, 10, 120, 80});
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void CanvasTest::startsWhiteAtTheControlsSizeWithABlackPen()
{
    QVERIFY(!image->hasCanvas());
    Canvas& canvas = image->canvas();

    QCOMPARE(canvas.image().size(), QSize(120, 80));
    QCOMPARE(canvas.image().format(), QImage::Format_RGB32);
    QCOMPARE(ink(canvas.image()), 0);
    QCOMPARE(canvas.penColor(), clBlack);
}

void CanvasTest::lineLeavesItsEndPixelAndUsesThePenColour()
{
    Canvas& canvas = image->canvas();
    canvas.moveTo(5, 7);
    canvas.lineTo(15, 7);
    canvas.setPenColor(clRed);
    canvas.lineTo(15, 17); // from where the last line ended

    const QImage& surface = canvas.image();
    QCOMPARE(surface.pixelColor(5, 7), clBlack);
    QCOMPARE(surface.pixelColor(14, 7), clBlack);
    QCOMPARE(surface.pixelColor(15, 7), clRed); // the first line's end is the second's start
    QCOMPARE(surface.pixelColor(15, 16), clRed);
    QCOMPARE(surface.pixelColor(15, 17), clWhite);
    QCOMPARE(ink(surface), 10 + 10);
}

void CanvasTest::drawingOutsideIsClipped()
{
    Canvas& canvas = image->canvas();
    canvas.moveTo(-50, 40);
    canvas.lineTo(500, 40);
    canvas.moveTo(60, -2000000000);
    canvas.lineTo(60, 2000000000);
    canvas.textOut(-30, -5, QStringLiteral("888888"));
    canvas.textOut(110, 75, QStringLiteral("888888"));

    const QImage& surface = canvas.image();
    QCOMPARE(surface.size(), QSize(120, 80));
    QCOMPARE(inkWithin(surface, {0, 40, 120, 1}), 120);
    QCOMPARE(inkWithin(surface, {60, 0, 1, 80}), 80);
}

void CanvasTest::textSitsOnWhiteCellsThatSpacesAlsoPaint()
{
    Canvas& canvas = image->canvas();
    for (int y = 0; y < 80; ++y) {
        canvas.moveTo(0, y);
        canvas.lineTo(120, y);
    }
    const QImage& surface = canvas.image();
    QCOMPARE(inkWithin(surface, surface.rect()), 120 * 80);

    canvas.textOut(20, 30, QStringLiteral("    "));
    // The blanks are a white box from their top-left corner, nothing outside it.
    QCOMPARE(surface.pixelColor(20, 30), clWhite);
    QCOMPARE(surface.pixelColor(19, 30), clBlack);
    QCOMPARE(surface.pixelColor(20, 29), clBlack);
    int width = 0, height = 0;
    while (surface.pixelColor(20 + width, 30) == clWhite)
        ++width;
    while (surface.pixelColor(20, 30 + height) == clWhite)
        ++height;
    QVERIFY(width > 4 && height > 8);
    QCOMPARE(inkWithin(surface, {20, 30, width, height}), 0);
    QCOMPARE(ink(surface), 120 * 80 - width * height);

    // Text over its own white box: some ink, all of it within the box.
    canvas.textOut(20, 30, QStringLiteral("80"));
    QVERIFY(inkWithin(surface, {20, 30, width, height}) > 0);
    QCOMPARE(ink(surface), 120 * 80 - width * height + inkWithin(surface, {20, 30, width, height}));
}

void CanvasTest::followsTheControlsSizeKeepingTheTopLeft()
{
    Canvas& canvas = image->canvas();
    canvas.moveTo(0, 79);
    canvas.lineTo(120, -41); // the diagonal from the bottom-left corner to the top-right one

    image->resize(200, 150);
    QCOMPARE(canvas.image().size(), QSize(200, 150));
    QCOMPARE(ink(canvas.image()), 80);
    QCOMPARE(canvas.image().pixelColor(0, 79), clBlack);
    QCOMPARE(canvas.image().pixelColor(79, 0), clBlack);

    image->resize(40, 150);
    QCOMPARE(canvas.image().size(), QSize(40, 150));
    QCOMPARE(ink(canvas.image()), 40);
}

void CanvasTest::screenShowsThePictureOnlyAfterTheHandler()
{
    Canvas& canvas = image->canvas();
    QCoreApplication::processEvents();
    PaintCounter counter;
    image->installEventFilter(&counter);

    for (int y = 0; y < 20; ++y) {
        canvas.moveTo(0, y);
        canvas.lineTo(100, y);
    }
    canvas.textOut(0, 30, QStringLiteral("text"));
    QCOMPARE(counter.paints, 0);

    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 1);
    QCOMPARE(image->grab().toImage().pixelColor(50, 10), clBlack);
}

void CanvasTest::screenShowsEachChangeWhereItWasDrawn_data()
{
    QTest::addColumn<int>("drawing");
    for (int k = 0; k < int(std::size(drawings)); ++k)
        QTest::newRow(drawings[k].first) << k;
}

void CanvasTest::screenShowsEachChangeWhereItWasDrawn()
{
    QFETCH(int, drawing);
    Canvas& canvas = image->canvas();
    for (int y = 0; y < 80; ++y) {
        canvas.moveTo(0, y);
        canvas.lineTo(120, y);
    }
    QCoreApplication::processEvents();
    QCOMPARE(onScreen(*image), canvas.image());

    canvas.setPenColor(clRed);
    drawings[drawing].second(canvas);
    QCoreApplication::processEvents();
    QCOMPARE(onScreen(*image), canvas.image());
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

    image->canvas().textOut(at.x(), at.y(), text);
    QCoreApplication::processEvents();

    QCOMPARE(onScreen(*image), image->canvas().image());
}

// Some glyphs of the surface's face ink a pixel left of their cell ("J") or
// above it ("À"): over a red picture that pixel turns black, and the screen
// must show it.
void CanvasTest::screenShowsGlyphsThatReachOutOfTheirCells()
{
    Canvas& canvas = image->canvas();
    canvas.setPenColor(clRed);
    for (int y = 0; y < 80; ++y) {
        canvas.moveTo(0, y);
        canvas.lineTo(120, y);
    }
    QCoreApplication::processEvents();

    canvas.textOut(40, 30, QStringLiteral("J\u00C0"));
    int blackOutsideTheCells = 0;
    for (int k = 0; k < 20; ++k) {
        blackOutsideTheCells += canvas.image().pixelColor(39, 30 + k) == clBlack ? 1 : 0; // left of them
        blackOutsideTheCells += canvas.image().pixelColor(40 + k, 29) == clBlack ? 1 : 0; // above them
    }
    QVERIFY2(blackOutsideTheCells > 0, "no glyph reaches out of its cell in this face: the test proves nothing");
    QCoreApplication::processEvents();
    QCOMPARE(onScreen(*image), canvas.image());
}

QTEST_MAIN(CanvasTest)
#include "tst_canvas.moc"
