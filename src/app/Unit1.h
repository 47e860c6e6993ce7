#pragma once

#include "clickable_panel.h"
#include "color.h"
#include "edit_box.h"
#include "form.h"
#include "image_control.h"
#include "input_window.h"
#include "mouse.h"
#include "push_button.h"

#include <cstdint>

// The main window: the plot area, two size references, the button "grafico",
// three preset panels, seven input boxes, the red error box and the
// coordinate box. It is also the window the model reads its inputs from, once
// attached (see InputWindowAttachment).
// The controls belong to the window and live as long as it.
class TForm1 : public Form, public InputWindow {
public:
    TForm1();

    ImageControl* Image1 = nullptr; // the plot area
    PushButton* Button1 = nullptr;
    ClickablePanel* Panel1 = nullptr;
    EditBox* Edit1 = nullptr;
    EditBox* Edit2 = nullptr;
    EditBox* Edit3 = nullptr;
    EditBox* Edit4 = nullptr;
    ClickablePanel* Panel2 = nullptr;
    EditBox* Edit5 = nullptr;
    EditBox* Edit6 = nullptr;
    ClickablePanel* Panel3 = nullptr;
    EditBox* Edit7 = nullptr;
    EditBox* Edit8 = nullptr;     // the error box
    ImageControl* Image2 = nullptr; // width reference of the enlarged plot area
    ImageControl* Image3 = nullptr; // height reference of the enlarged plot area
    EditBox* Edit9 = nullptr;     // the coordinate box

    void Button1Click();
    void Panel1Click();
    void Panel2Click();
    void Panel3Click();
    void coord(MouseButton Button, ShiftState Shift, int X, int Y);
    void coordcanc(MouseButton Button, ShiftState Shift, int X, int Y);

    // InputWindow: Edit1..Edit7 in, Image1 and Edit8 switched.
    std::string inputText(int box) const override;
    void setPlotVisible(bool visible) override;
    void setErrorVisible(bool visible) override;
    void setErrorText(const std::string& text) override;

private:
    // The drawing procedures. They draw on Image1's canvas, in its pixels
    // (origin top-left, y downwards), with W and H its current size.

    // Fills the rows y0..yb between x0 and xr with `colour`, one line per row.
    void pulisci(std::int32_t x0, std::int32_t y0, std::int32_t xr, std::int32_t yb, Color colour);
    // The vertical axis at x = 10 and the horizontal one at y = H - 20, in black.
    void assi();
    // One segment from (xa, ya) towards (xb, yb); the end pixel stays unpainted.
    void linea(std::int32_t xa, std::int32_t ya, std::int32_t xb, std::int32_t yb);
    // The screen point of data point (px, py) into stato.xs, stato.ys.
    void schermo(std::int32_t px, std::int32_t py);
    // Shows the coordinate box, has the model read, iterate and round, and
    // joins the plot points with black segments.
    void traccia();
    // Tells a screen reader what the plot shows: plot points 1..points, none
    // when the plot is cleared or hidden.
    void describePlot(std::int32_t points);
};

extern TForm1* Form1;
