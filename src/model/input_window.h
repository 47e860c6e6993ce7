#pragma once

#include <string>

// What `leggidati` needs of the window it reads: the seven input texts, and
// the switch between the plot area and the error box.
class InputWindow {
public:
    virtual ~InputWindow() = default;

    virtual std::string inputText(int box) const = 0; // box 1..7, UTF-8
    virtual void setPlotVisible(bool visible) = 0;
    virtual void setErrorVisible(bool visible) = 0;
    virtual void setErrorText(const std::string& text) = 0;
};

// The window the procedures read from; it stands beside the model state.
// Must be attached before the first `leggidati`.
void attachInputWindow(InputWindow* window);
