/*
 * Pairs a left press with its release to make a click, and sends mouse and assistive clicks
 * through the same press().
 */
#include "clickable_panel.h"

#include "form.h"
#include "handler_guard.h"

#include <utility>

ClickablePanel::ClickablePanel(Form& form, const Rect& geometry, const std::string& caption)
    : Control(form, form.window().createPanel(*this, caption), geometry), text(caption)
{
}

void ClickablePanel::pressed(MouseButton button)
{
    if (button == MouseButton::Left)
        leftPressed = true;
}

void ClickablePanel::released(MouseButton button, Point at)
{
    // Another button's release leaves the hold alone; a left one ends it even outside the panel.
    if (button != MouseButton::Left || !std::exchange(leftPressed, false))
        return;
    if (Rect{0, 0, width(), height()}.contains(at))
        press();
}

void ClickablePanel::press()
{
    runHandler(onClick);
}
