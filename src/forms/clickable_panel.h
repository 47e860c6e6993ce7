#pragma once

#include "control.h"
#include "geometry.h"
#include "mouse.h"

#include <functional>
#include <string>

// A raised panel with a centred caption that never takes the focus (see
// PanelPeer). onClick runs, through the handler guard, when the left button,
// pressed on the panel, is released inside it; the second press of a double
// click is no press. Assistive technology's press action clicks it too.
class ClickablePanel : public Control {
public:
    ClickablePanel(Form& form, const Rect& geometry, const std::string& caption);

    const std::string& caption() const { return text; }
    std::function<void()> onClick;

    // From the toolkit: a press on the panel (not the second one of a double
    // click), and a release of a button pressed on it, at `at` in the panel's
    // own pixels.
    void pressed(MouseButton button);
    void released(MouseButton button, Point at);
    // From assistive technology: the panel's press action.
    void press();

private:
    std::string text;
    bool leftPressed = false; // a left press on the panel waits for its release
};
