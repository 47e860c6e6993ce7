#pragma once

#include "canvas.h"
#include "color.h"
#include "geometry.h"

#include <memory>
#include <string>
#include <vector>

// What a toolkit supplies to the form layer. The form layer keeps every rule
// (scaling, scroll range, mouse holds, clicks, the fault box's words) and
// asks a front end only to show things and to report what the user did.
// Exactly one front end is linked into a program; CMake chooses it.

class ClickablePanel;
class EditBox;
class Form;
class ImageControl;
class PushButton;
struct StoredLayout;

// The part of a control that the toolkit shows. Geometry is in the client
// coordinates of the control's window before any scrolling.
class ControlPeer {
public:
    virtual ~ControlPeer() = default;
    virtual void setGeometry(const Rect& geometry) = 0;
    // A hidden control is not painted, gets no input and loses the focus.
    virtual void setVisible(bool visible) = 0;
    // What assistive technology calls the control and says of it.
    virtual void setAccessibleName(const std::string& name) = 0;
    virtual void setAccessibleDescription(const std::string& description) = 0;
};

// A single-line edit box. Entering it by Tab or Shift+Tab selects its whole
// text, entering it by a click does not; Enter in it presses nothing.
class EditBoxPeer : public ControlPeer {
public:
    virtual std::string text() const = 0; // UTF-8
    virtual void setText(const std::string& text) = 0;
    virtual void setColor(Color color) = 0; // the background behind the text
    // Assistive technology hears an alert with the text whenever the box is
    // shown, and whenever its text is set while it shows, the same text
    // included; once for a box shown and then given its text. The keyboard
    // focus stays where it is.
    virtual void setAlert(bool alert) = 0;
};

// A push button with a fixed caption. A click, or Enter or Space while it has
// the focus, reaches PushButton::clicked.
class PushButtonPeer : public ControlPeer {};

// A raised panel with a centred fixed caption that never takes the focus. It
// reports the left button's presses and releases to ClickablePanel, and the
// press action of assistive technology to ClickablePanel::press.
class PanelPeer : public ControlPeer {};

// An area that shows its ImageControl's canvas one to one at its top-left
// corner (nothing before the canvas exists) and reports the pointer's presses
// and releases to it. It draws the canvas's text in the toolkit's glyphs.
class ImagePeer : public ControlPeer, public CanvasHost {};

// A top-level window with scroll bars, whose client area holds the controls.
class WindowPeer {
public:
    virtual ~WindowPeer() = default;

    virtual std::unique_ptr<EditBoxPeer> createEditBox(EditBox& owner, const std::string& text) = 0;
    virtual std::unique_ptr<PushButtonPeer> createPushButton(PushButton& owner, const std::string& caption) = 0;
    virtual std::unique_ptr<PanelPeer> createPanel(ClickablePanel& owner, const std::string& caption) = 0;
    virtual std::unique_ptr<ImagePeer> createImage(ImageControl& owner) = 0;

    // Shows the window at its stored place and outer size, activated, with the
    // focus on the first control of the Tab order.
    virtual void show() = 0;
    // Pixels per inch of the screen the window opens on.
    virtual int screenDensity() const = 0;
    // The window's face at `pixels` high, for the window and its controls.
    virtual void setFontHeight(int pixels) = 0;
    // The height of a line of text ("0") in the window's face, in pixels.
    virtual int textHeight() const = 0;
    // The extent of the client area that the scroll bars reach: a bar shows in
    // each direction in which it exceeds the client area. Line step 8 pixels,
    // page step one client extent, a dragged thumb applies when released.
    virtual void setScrollRange(Size range) = 0;
    // The keyboard focus goes through `order` in turn; controls that cannot
    // take the focus, or are hidden, are passed over.
    virtual void setTabOrder(const std::vector<ControlPeer*>& order) = 0;
};

// The toolkit itself: its start and end, its message loop, its windows and
// its modal fault box.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    // Before any window is made, and after the last one is gone.
    virtual void start(int& argc, char** argv) = 0;
    virtual void stop() = 0;
    // Runs the message loop until quit() is called; returns the exit status.
    virtual int run() = 0;
    virtual void quit() = 0;

    virtual std::unique_ptr<WindowPeer> createWindow(Form& owner, const StoredLayout& layout) = 0;
    // The modal box with the stop icon and one OK button; every window of the
    // program is disabled while it is open, and the focus goes back where it
    // was when it closes.
    virtual void showFaultBox(const std::string& caption, const std::string& text) = 0;
    // The full path of the running program, UTF-8.
    virtual std::string executablePath() const = 0;
};

// The linked front end. Defined by it.
FrontEnd& currentFrontEnd();
