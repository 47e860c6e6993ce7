/*
 * Keeps a child window at its given place less the scroll position, and joined to its parent
 * window from construction until just before it is destroyed.
 */
#include "win32_controls.h"

Win32Control::Win32Control(Win32Window& parent, HWND handle) : window(parent), control(handle)
{
    window.join(*this);
}

Win32Control::~Win32Control()
{
    window.leave(*this);
    DestroyWindow(control);
}

void Win32Control::place(const Rect& geometry)
{
    placed = geometry;
    followScroll();
}

void Win32Control::followScroll()
{
    const Point scrolled = window.scrollPosition();
    // Placed at top 200 and scrolled by 150, the control goes to 50; `placed` itself stays
    // unscrolled.
    MoveWindow(control, placed.left - scrolled.x, placed.top - scrolled.y, placed.width, placed.height, TRUE);
}

void Win32Control::setShown(bool shown)
{
    // Asked before hiding, which may itself change the focus.
    const bool hadFocus = GetFocus() == control;
    ShowWindow(control, shown ? SW_SHOWNA : SW_HIDE);
    if (shown)
        return;
    if (GetCapture() == control)
        ReleaseCapture();
    if (hadFocus) {
        // The dialog manager passes over hidden controls.
        const HWND next = GetNextDlgTabItem(window.handle(), control, FALSE);
        // With no other control to go to, the focus falls to the window.
        SetFocus(next && next != control ? next : window.handle());
    }
}
