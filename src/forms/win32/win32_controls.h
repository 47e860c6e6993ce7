#pragma once

#include "front_end.h"
#include "win32_gdi.h"
#include "win32_mouse.h"
#include "win32_window.h"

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
// Accessibility: Windows' own accessibility reads a control's window text,
// which here is its caption or its content; so names and descriptions stay
// with the form layer, except where noted.
template <typename P>
class Win32Peer : public P, public Win32Control {
public:
    using Win32Control::Win32Control;

    void setGeometry(const Rect& geometry) override { place(geometry); }
    void setVisible(bool visible) override { setShown(visible); }
    void setAccessibleName(const std::string&) override {}
    void setAccessibleDescription(const std::string&) override {}
};

// Windows' EDIT, single line, with a sunken edge.
class Win32EditBox : public Win32Peer<EditBoxPeer> {
public:
    Win32EditBox(Win32Window& window, const std::string& text);

    std::string text() const override;
    void setText(const std::string& text) override;
    void setColor(Color color) override;
    // An alerting box raises the system's alert event whenever it is shown.
    void setAlert(bool alert) override;
    void setVisible(bool visible) override;
    HBRUSH colored(HDC dc) override;

private:
    COLORREF color = RGB(255, 255, 255);
    GdiObject<HBRUSH> brush; // of `color`, when the box is not the system's colour
    bool alert = false;
};

// Windows' BUTTON, a push button that is the default one while it has the
// focus, so that Enter presses it then, as Space does.
class Win32PushButton : public Win32Peer<PushButtonPeer> {
public:
    Win32PushButton(Win32Window& window, PushButton& owner, const std::string& caption);
    ~Win32PushButton() override;

    void notified(WORD code) override;
    LRESULT message(UINT message, WPARAM wParam, LPARAM lParam);

private:
    PushButton& owner;
    WNDPROC buttonProcedure; // Windows' own, which this one adds to
};

// A window class of ours: a raised panel with a centred caption that never
// takes the focus and reports the left button's presses and releases.
class Win32Panel : public Win32Peer<PanelPeer> {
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
// top-left corner, and reports every button's presses and releases. Its
// accessible name is its window text.
class Win32Image : public Win32Peer<ImagePeer> {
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
