#pragma once

#include "front_end.h"
#include "win32_accessible.h"
#include "win32_gdi.h"
#include "win32_mouse.h"
#include "win32_text.h"
#include "win32_window.h"
#include "win32_window_class.h"

#include <windows.h>

#include <string>

// The controls of the form layer as child windows of their form's window.
// Each is owned by its control, which destroys it before the window goes.

// What every control is: a child window that keeps the place the form gave
// it, less the window's scroll position.
class Win32Control {
public:
    Win32Control(Win32Window& window, HWND handle);
    virtual ~Win32Control();
    Win32Control(const Win32Control&) = delete;
    Win32Control& operator=(const Win32Control&) = delete;

    HWND handle() const { return control; }

    // From the window: it scrolled.
    void followScroll();
    // From the window: a notification that the control sent its parent, and
    // its WM_CTLCOLOR* request (the brush to paint with, or none for
    // Windows' own).
    virtual void notified(WORD) {}
    virtual HBRUSH colored(HDC) { return nullptr; }

protected:
    void place(const Rect& geometry);
    // A hidden control loses the focus to the next one in Tab order, and the
    // mouse if it held it.
    void setShown(bool shown);

    Win32Window& window;

private:
    HWND control;
    Rect placed; // in the window's client coordinates before scrolling
};

// What every peer does alike: the control `P` as a Win32Control.
// Accessibility: Windows' own object for a window reads its window text,
// which here is its caption or its content; so names and descriptions stay
// with the form layer, except where a peer has an object of its own.
template <typename P>
class Win32Peer : public P, public Win32Control {
public:
    using Win32Control::Win32Control;

    void setGeometry(const Rect& geometry) override { place(geometry); }
    void setVisible(bool visible) override { setShown(visible); }
    void setAccessibleName(const std::string&) override {}
    void setAccessibleDescription(const std::string&) override {}
};

// A peer whose window answers screen readers with an object of its own,
// which takes the form layer's name and description.
template <typename P>
class Win32AccessiblePeer : public Win32Peer<P> {
public:
    using Win32Peer<P>::Win32Peer;

    void setAccessibleName(const std::string& name) override { accessible.setName(widen(name)); }
    void setAccessibleDescription(const std::string& description) override
    {
        accessible.setDescription(widen(description));
    }

protected:
    Win32Accessible accessible{this->handle()};
};

// Windows' EDIT, single line, with a sunken edge.
class Win32EditBox : public Win32AccessiblePeer<EditBoxPeer> {
public:
    Win32EditBox(Win32Window& window, const std::string& text);

    std::string text() const override;
    void setText(const std::string& text) override;
    void setColor(Color color) override;
    // An alerting box is an alert to screen readers, its text (the system's
    // value of an EDIT) their message. It raises the system's alert event
    // whenever it is shown, and whenever its text is set while it shows, but
    // once only for a box shown and then given its text. It never takes the
    // focus for it.
    void setAlert(bool alert) override;
    void setVisible(bool visible) override;
    HBRUSH colored(HDC dc) override;

    LRESULT message(UINT message, WPARAM wParam, LPARAM lParam);

private:
    COLORREF color = RGB(255, 255, 255);
    GdiObject<HBRUSH> brush; // of `color`, when the box is not the system's colour
    bool alert = false;
    bool shownSinceText = false; // the alert of its showing stands for the text that follows
    Subclassed<Win32EditBox> edit; // Windows' own EDIT, which this one adds to
};

// Windows' BUTTON, a push button that is the default one while it has the
// focus, so that Enter presses it then, as Space does.
class Win32PushButton : public Win32Peer<PushButtonPeer> {
public:
    Win32PushButton(Win32Window& window, PushButton& owner, const std::string& caption);

    void notified(WORD code) override;
    LRESULT message(UINT message, WPARAM wParam, LPARAM lParam);

private:
    PushButton& owner;
    Subclassed<Win32PushButton> systemButton; // Windows' own BUTTON, which this one adds to
};

// A window class of ours: a raised panel with a centred caption that never
// takes the focus and reports the left button's presses and releases. To
// screen readers it is a button named by its caption, out of the focus
// order, whose default action clicks it.
class Win32Panel : public Win32AccessiblePeer<PanelPeer> {
public:
    Win32Panel(Win32Window& window, ClickablePanel& owner, const std::string& caption);

    LRESULT message(UINT message, WPARAM wParam, LPARAM lParam);

private:
    void paint();

    ClickablePanel& owner;
    MouseHold hold;
    HFONT face = nullptr; // the window's, as WM_SETFONT gave it
};

// A window class of ours that shows its control's canvas, one to one at its
// top-left corner, and reports every button's presses and releases. To
// screen readers it is a graphic once it has a name, which is its window
// text too.
class Win32Image : public Win32AccessiblePeer<ImagePeer> {
public:
    Win32Image(Win32Window& window, ImageControl& owner);

    void setAccessibleName(const std::string& name) override;
    Rect drawText(std::uint32_t* pixels, Size size, Point at, const std::string& text) override;
    void repaint(const Rect& area) override;

    LRESULT message(UINT message, WPARAM wParam, LPARAM lParam);

private:
    void paint();

    ImageControl& owner;
    MouseHold hold;
    GdiObject<HFONT> face; // the canvas's, made at its first text
};
