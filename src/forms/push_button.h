#pragma once

#include "control.h"

#include <functional>
#include <string>

// A push button (see PushButtonPeer). A click, or Enter or Space while it has
// the focus, runs onClick through the handler guard.
class PushButton : public Control {
public:
    PushButton(Form& form, const Rect& geometry, const std::string& caption);

    const std::string& caption() const { return text; }
    std::function<void()> onClick;

    // From the toolkit: the button was pressed.
    void clicked();

private:
    std::string text;
};
