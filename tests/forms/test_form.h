#pragma once

#include "clickable_panel.h"
#include "edit_box.h"
#include "fake_front_end.h"
#include "form.h"
#include "image_control.h"
#include "push_button.h"

// A form laid out at 120 pixels per inch with text 16 high, as the main
// window is, with one control of each kind at places of the main window.
class TestForm : public Form {
public:
    TestForm()
        : Form({.caption = "test", .frame = {10, 20, 300, 200}, .fontHeight = 13, .pixelsPerInch = 120, .textHeight = 16}),
          fake(*fakeFrontEnd().lastWindow)
    {
    }

    FakeWindow& fake; // this form's window
    ImageControl* image = add<ImageControl>(Rect{152, 24, 345, 313});
    ImageControl* tallReference = add<ImageControl>(Rect{0, -192, 9, 500});
    PushButton* button = add<PushButton>(Rect{48, 320, 57, 25}, "grafico");
    ClickablePanel* panel = add<ClickablePanel>(Rect{24, 40, 105, 17}, "costanti");
    EditBox* edit = add<EditBox>(Rect{80, 72, 65, 24}, "A");
};

// The fake peer behind a control.
template <typename Peer>
Peer& fakeOf(const Control& control)
{
    return dynamic_cast<Peer&>(control.peer());
}
