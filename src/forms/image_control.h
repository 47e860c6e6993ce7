#pragma once

#include "canvas.h"
#include "control.h"
#include "mouse.h"

#include <functional>
#include <optional>

// The pointer event the program sees: which button, the keys held with it,
// and the position in pixels from the control's top-left corner (negative or
// beyond the control when the pointer is outside it).
using MouseHandler = std::function<void(MouseButton button, ShiftState shift, int x, int y)>;

// An image area without a picture of its own (see ImagePeer): it paints
// nothing until the program draws on its canvas, and then shows the canvas.
//
// Mouse: every press on it reaches onMouseDown, the second press of a double
// click included. From a press until its buttons are released the control
// holds the mouse, so the release reaches onMouseUp wherever the pointer is.
// When the hold is lost before that (the window is deactivated or the control
// hidden), onMouseUp gets a release of the held button at (-1, -1) instead.
// Both run through the handler guard.
class ImageControl : public Control {
public:
    ImageControl(Form& form, const Rect& geometry);

    // The drawing surface, made white at the control's size on first use. It
    // follows later size changes of the control.
    Canvas& canvas()
    {
        // Every line drawn asks for it, so the usual case stays inline.
        if (surface)
            return *surface;
        return surface.emplace(peer(), size());
    }
    bool hasCanvas() const { return surface.has_value(); }

    MouseHandler onMouseDown;
    MouseHandler onMouseUp;

    // From the toolkit: a press on the control; a release while it holds the
    // mouse, `buttonsStillDown` when other buttons keep the hold; the hold lost.
    void pressed(MouseButton button, ShiftState shift, Point at);
    void released(MouseButton button, ShiftState shift, Point at, bool buttonsStillDown);
    void holdLost();

    ImagePeer& peer() const { return static_cast<ImagePeer&>(Control::peer()); }

private:
    void geometryChanged() override;
    void visibilityChanged() override;

    std::optional<Canvas> surface;
    std::optional<MouseButton> heldButton; // the press that began the hold, none when none
};
