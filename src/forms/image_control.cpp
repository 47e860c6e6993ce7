/*
 * Passes the toolkit's mouse events on to the program's handlers, with heldButton as the shared
 * record of the hold: a press sets it, the last release or a lost hold clears it, and releases
 * without it are dropped.
 */
#include "image_control.h"

#include "form.h"
#include "handler_guard.h"

#include <utility>

namespace {

void deliver(const MouseHandler& handler, MouseButton button, ShiftState shift, Point at)
{
    // This lambda is never empty, so runHandler's own check cannot catch an unset handler.
    runHandler([&] {
        if (handler)
            handler(button, shift, at.x, at.y);
    });
}

} // namespace

ImageControl::ImageControl(Form& form, const Rect& geometry)
    : Control(form, form.window().createImage(*this), geometry)
{
}

void ImageControl::geometryChanged()
{
    if (surface)
        surface->resize(size());
}

// A hidden control gets no input: its hold ends here.
void ImageControl::visibilityChanged()
{
    if (!isVisible())
        holdLost();
}

void ImageControl::pressed(MouseButton button, ShiftState shift, Point at)
{
    // A further press during the hold keeps the first button: Left, then Right, leaves Left.
    if (!heldButton)
        heldButton = button;
    deliver(onMouseDown, button, shift, at);
}

void ImageControl::released(MouseButton button, ShiftState shift, Point at, bool buttonsStillDown)
{
    if (!heldButton)
        return; // its hold was lost and already answered with (-1, -1)
    if (!buttonsStillDown)
        heldButton.reset();
    deliver(onMouseUp, button, shift, at);
}

void ImageControl::holdLost()
{
    if (!heldButton)
        return;
    // Cleared before the handler runs, so a nested holdLost() finds no hold and sends no second
    // release.
    const MouseButton button = *std::exchange(heldButton, std::nullopt);
    deliver(onMouseUp, button, {}, {-1, -1});
}
