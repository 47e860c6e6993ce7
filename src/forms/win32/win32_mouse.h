#pragma once

#include "geometry.h"
#include "mouse.h"

#include <windows.h>
#include <windowsx.h>

#include <optional>

// The pointer's messages in the form layer's terms.

// A press: the button of WM_xBUTTONDOWN or, when `doubleClicks`, of
// WM_xBUTTONDBLCLK, the second press of a double click.
inline std::optional<MouseButton> pressOf(UINT message, bool doubleClicks)
{
    switch (message) {
    case WM_LBUTTONDBLCLK:
        return doubleClicks ? std::optional(MouseButton::Left) : std::nullopt;
    case WM_RBUTTONDBLCLK:
        return doubleClicks ? std::optional(MouseButton::Right) : std::nullopt;
    case WM_MBUTTONDBLCLK:
        return doubleClicks ? std::optional(MouseButton::Middle) : std::nullopt;
    case WM_LBUTTONDOWN:
        return MouseButton::Left;
    case WM_RBUTTONDOWN:
        return MouseButton::Right;
    case WM_MBUTTONDOWN:
        return MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

// The button of WM_xBUTTONUP.
inline std::optional<MouseButton> releaseOf(UINT message)
{
    switch (message) {
    case WM_LBUTTONUP:
        return MouseButton::Left;
    case WM_RBUTTONUP:
        return MouseButton::Right;
    case WM_MBUTTONUP:
        return MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

// The keys held, from a mouse message's wParam and the keyboard.
inline ShiftState shiftOf(WPARAM keys)
{
    return {(keys & MK_SHIFT) != 0, (keys & MK_CONTROL) != 0, GetKeyState(VK_MENU) < 0};
}

// Whether a mouse message's wParam still has a button down.
inline bool buttonsDown(WPARAM keys)
{
    return (keys & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) != 0;
}

// The pointer in the client coordinates of the message's window, negative
// when it lies left of or above it.
inline Point pointOf(LPARAM position)
{
    return {GET_X_LPARAM(position), GET_Y_LPARAM(position)};
}

// A window's hold of the mouse: from the first press until every button is
// up, the window gets the pointer's messages wherever the pointer is.
class MouseHold {
public:
    explicit MouseHold(HWND holder) : window(holder) {}

    void pressed()
    {
        if (GetCapture() != window)
            SetCapture(window);
    }
    // After a release; ends the hold when no button is down any more.
    void released(WPARAM keys)
    {
        if (buttonsDown(keys) || GetCapture() != window)
            return;
        letGo = true;
        ReleaseCapture();
        letGo = false;
    }
    // On WM_CAPTURECHANGED: whether the hold was taken away, rather than
    // let go here.
    bool lost() const { return !letGo; }

private:
    HWND window;
    bool letGo = false; // ReleaseCapture() from here is running
};
