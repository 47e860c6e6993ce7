/*
 * Adds a background colour and alerts to an EDIT, whose messages go to the accessible object first
 * and to Windows' own procedure if that has no answer. Showing the box and setting its text share
 * one flag, which decides whether a new text raises an alert.
 */
#include "win32_controls.h"
#include "win32_text.h"

#include <utility>

Win32EditBox::Win32EditBox(Win32Window& parent, const std::string& text)
    : Win32AccessiblePeer(parent, parent.createChild(L"EDIT", text, WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE)),
      edit(handle(), this)
{
}

std::string Win32EditBox::text() const
{
    return narrow(windowText(handle()));
}

void Win32EditBox::setText(const std::string& text)
{
    SetWindowTextW(handle(), widen(text).c_str());
    // Any new text uses up the flag: after an alerting box is shown, the first text is silent and
    // the second raises an alert.
    const bool announcedByShowing = std::exchange(shownSinceText, false);
    if (alert && IsWindowVisible(handle()) && !announcedByShowing)
        accessible.notify(EVENT_SYSTEM_ALERT);
}

void Win32EditBox::setColor(Color background)
{
    color = toWin32(background);
    brush.reset(CreateSolidBrush(color));
    InvalidateRect(handle(), nullptr, TRUE);
}

void Win32EditBox::setAlert(bool alerting)
{
    alert = alerting;
    accessible.setRole(alert ? std::optional<LONG>(ROLE_SYSTEM_ALERT) : std::nullopt);
}

void Win32EditBox::setVisible(bool visible)
{
    setShown(visible);
    shownSinceText = visible && alert;
    if (shownSinceText)
        accessible.notify(EVENT_SYSTEM_ALERT);
}

HBRUSH Win32EditBox::colored(HDC dc)
{
    // There is no brush until setColor() makes one.
    if (!brush)
        return nullptr;
    SetBkColor(dc, color);
    return brush.get();
}

LRESULT Win32EditBox::message(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (const auto answer = accessible.handled(message, wParam, lParam))
        return *answer;
    return edit.original(message, wParam, lParam);
}
