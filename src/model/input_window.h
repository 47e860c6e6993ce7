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

// The window the procedures read from stands beside the model state. The
// program attaches its main window where it puts itself together; a test
// attaches its own stand-in. An attachment lasts as long as this object, and
// the window attached before it, if any, comes back when it ends.
class InputWindowAttachment {
public:
    explicit InputWindowAttachment(InputWindow& window);
    ~InputWindowAttachment();
    InputWindowAttachment(const InputWindowAttachment&) = delete;
    InputWindowAttachment& operator=(const InputWindowAttachment&) = delete;

private:
    InputWindow* previous; // not owned
};

// The window attached now. Throws std::logic_error when there is none, in
// every build type: reading inputs from nowhere is a wiring fault.
InputWindow& attachedInputWindow();
