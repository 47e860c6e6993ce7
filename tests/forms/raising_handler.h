#pragma once
// One of each kind of handler a control runs, made to raise a fault: the
// front ends' tests show that the handler guard catches every kind.
#include "clickable_panel.h"
#include "faults.h"
#include "form.h"
#include "image_control.h"
#include "push_button.h"

#include <string>

// Adds a button, a panel and an image to `window` and makes the handler
// named `handler` ("ButtonClick", "PanelClick", "ImageMouseDown" or
// "ImageMouseUp") raise "Floating point overflow.". Returns the control
// that a click in its middle makes run it.
inline Control& addRaisingHandler(Form& window, const std::string& handler)
{
    auto* button = window.add<PushButton>(Rect{10, 10, 80, 25}, "go");
    auto* panel = window.add<ClickablePanel>(Rect{10, 50, 80, 20}, "panel");
    auto* image = window.add<ImageControl>(Rect{100, 10, 150, 150});
    const auto raise = [] { throw EOverflow(); };
    const auto raiseOnMouse = [](MouseButton, ShiftState, int, int) { throw EOverflow(); };
    if (handler == "ButtonClick") {
        button->onClick = raise;
        return *button;
    }
    if (handler == "PanelClick") {
        panel->onClick = raise;
        return *panel;
    }
    if (handler == "ImageMouseDown")
        image->onMouseDown = raiseOnMouse;
    else
        image->onMouseUp = raiseOnMouse;
    return *image;
}
