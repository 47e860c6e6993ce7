#include "Unit1.h"

#include "conversions.h"
#include "plot_description.h"
#include "simulation.h"
#include "state.h"

#include <functional>

TForm1* Form1 = nullptr;

namespace {

// Screen points are 32-bit sums of plot points that may lie anywhere in the
// 32-bit range; like the machine's own adds, they wrap rather than trap.
std::int32_t wrapped(std::int64_t sum)
{
    return static_cast<std::int32_t>(sum);
}

// The label of the data point under the pointer and the blank rows that erase it.
const std::string labelGap = "  ";
const std::string blanksAbove(35, ' ');
const std::string blanksOnLabel(36, ' ');
const std::string blanksBelow(33, ' ');

} // namespace

TForm1::TForm1()
    : Form({.caption = "lepravo",
            .frame = {225, 75, 544, 472},
            .color = clSilver,
            .fontHeight = 13,
            .pixelsPerInch = 120,
            .textHeight = 16})
{
    Image1 = add<ImageControl>(Rect{152, 24, 345, 313});
    Image2 = add<ImageControl>(Rect{0, 0, 1000, 9});
    Image3 = add<ImageControl>(Rect{0, -192, 9, 500});
    Button1 = add<PushButton>(Rect{48, 320, 57, 25}, "grafico");
    Panel1 = add<ClickablePanel>(Rect{24, 40, 105, 17}, "costanti");
    Edit1 = add<EditBox>(Rect{80, 72, 65, 24}, "A");
    Edit2 = add<EditBox>(Rect{80, 104, 65, 24}, "B");
    Edit3 = add<EditBox>(Rect{80, 136, 65, 24}, "C");
    Edit4 = add<EditBox>(Rect{80, 168, 65, 24}, "F");
    Panel2 = add<ClickablePanel>(Rect{16, 208, 121, 17}, "Condizioni iniziali");
    Edit5 = add<EditBox>(Rect{24, 232, 49, 24}, "conigli");
    Edit6 = add<EditBox>(Rect{88, 232, 49, 24}, "volpi");
    Panel3 = add<ClickablePanel>(Rect{16, 264, 121, 17}, "numero iterazioni");
    Edit7 = add<EditBox>(Rect{32, 288, 89, 24}, "iterazioni");
    Edit8 = add<EditBox>(Rect{160, 24, 337, 24}, "Errore");
    Edit8->setColor(clRed);
    Edit8->hide();
    Edit9 = add<EditBox>(Rect{32, 368, 89, 24}, "coordinate");
    Edit9->hide();
    // For a screen reader: the edit boxes are named by their initial texts,
    // these two by what they show.
    Image1->setAccessibleName("traiettoria di conigli e volpi");
    Edit8->setAccessibleName("messaggio di errore");
    Edit8->setAlert(true);
    describePlot(0);
    setTabOrder({Button1, Panel1, Edit1, Edit2, Edit3, Edit4, Panel2, Edit5, Edit6, Panel3, Edit7, Edit8, Edit9});

    Image1->onMouseDown = std::bind_front(&TForm1::coord, this);
    Image1->onMouseUp = std::bind_front(&TForm1::coordcanc, this);
    Button1->onClick = std::bind_front(&TForm1::Button1Click, this);
    Panel1->onClick = std::bind_front(&TForm1::Panel1Click, this);
    Panel2->onClick = std::bind_front(&TForm1::Panel2Click, this);
    Panel3->onClick = std::bind_front(&TForm1::Panel3Click, this);
}

void TForm1::Button1Click()
{
    Image1->resize({Image2->width(), Image3->height()});
    pulisci(0, 0, Image2->width() + 500, Image3->height() + 500, clWhite);
    describePlot(0);
    assi();
    traccia();
}

void TForm1::Panel1Click()
{
    Edit1->setText("1.1");
    Edit2->setText("0.001");
    Edit3->setText("0.99");
    Edit4->setText("0.0002");
}

void TForm1::Panel2Click()
{
    Edit5->setText("80");
    Edit6->setText("70");
}

void TForm1::Panel3Click()
{
    Edit7->setText("500");
}

// Every button and shift state alike.
void TForm1::coord(MouseButton, ShiftState, int X, int Y)
{
    stato.testox = strintero(X - 10);
    stato.testoy = strintero(Image1->height() - Y - 20);
    stato.testo = stato.testox + labelGap + stato.testoy;
    Image1->canvas().textOut(X, Y, stato.testo);
    Edit9->setText(stato.testo);
}

// Every button and shift state alike. X and Y are where the button came up.
void TForm1::coordcanc(MouseButton, ShiftState, int X, int Y)
{
    Canvas& canvas = Image1->canvas();
    canvas.textOut(X - 60, Y - 15, blanksAbove);
    canvas.textOut(X - 60, Y, blanksOnLabel);
    canvas.textOut(X - 60, Y + 15, blanksBelow);
    assi();
    traccia();
}

void TForm1::pulisci(std::int32_t x0, std::int32_t y0, std::int32_t xr, std::int32_t yb, Color colour)
{
    for (std::int64_t r = y0; r <= yb; ++r) {
        Image1->canvas().setPenColor(colour);
        linea(x0, static_cast<std::int32_t>(r), xr, static_cast<std::int32_t>(r));
    }
}

void TForm1::assi()
{
    const std::int32_t W = Image1->width();
    const std::int32_t H = Image1->height();
    Image1->canvas().setPenColor(clBlack);
    linea(10, 10, 10, H - 10);
    linea(2, H - 20, W - 10, H - 20);
}

void TForm1::linea(std::int32_t xa, std::int32_t ya, std::int32_t xb, std::int32_t yb)
{
    Canvas& canvas = Image1->canvas();
    canvas.moveTo(xa, ya);
    canvas.lineTo(xb, yb);
}

// Inline: traccia calls it twice a segment and copies what it stores at once.
inline void TForm1::schermo(std::int32_t px, std::int32_t py)
{
    const std::int32_t H = Image1->height();
    stato.xs = wrapped(std::int64_t{px} + 10);
    stato.ys = wrapped(std::int64_t{H} - py - 20);
}

void TForm1::traccia()
{
    Edit9->show();
    arrotonda();
    Image1->canvas().setPenColor(clBlack);
    // n plot points make n - 1 segments; the most negative count must stop
    // here too, so the bound is not written as a subtraction.
    const std::int32_t points = iterationsInBounds();
    describePlot(Image1->isVisible() ? points : 0);
    if (points < 2)
        return;
    for (stato.i = 1; stato.i < points; ++stato.i) {
        schermo(stato.puntix[stato.i], stato.puntiy[stato.i]);
        stato.x1 = stato.xs;
        stato.y1 = stato.ys;
        schermo(stato.puntix[stato.i + 1], stato.puntiy[stato.i + 1]);
        stato.x2 = stato.xs;
        stato.y2 = stato.ys;
        linea(stato.x1, stato.y1, stato.x2, stato.y2);
    }
}

std::string TForm1::inputText(int box) const
{
    const EditBox* const inputs[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7};
    return inputs[box - 1]->text();
}

void TForm1::setPlotVisible(bool visible)
{
    Image1->setVisible(visible);
}

void TForm1::setErrorVisible(bool visible)
{
    Edit8->setVisible(visible);
}

void TForm1::setErrorText(const std::string& text)
{
    Edit8->setText(text);
}

void TForm1::describePlot(std::int32_t points)
{
    Image1->setAccessibleDescription(plotDescription(stato, points));
}
