#include "win32_controls.h"
#include "win32_text.h"

Win32EditBox::Win32EditBox(Win32Window& parent, const std::string& text)
    : Win32Peer(parent, parent.createChild(L"EDIT", text, WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE))
{
}

std::string Win32EditBox::text() const
{
    return narrow(windowText(handle()));
}

void Win32EditBox::setText(const std::string& text)
{
    SetWindowTextW(handle(), widen(text).c_str());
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
}

void Win32EditBox::setVisible(bool visible)
{
    setShown(visible);
    if (visible && alert)
        NotifyWinEvent(EVENT_SYSTEM_ALERT, handle(), OBJID_CLIENT, CHILDID_SELF);
}

HBRUSH Win32EditBox::colored(HDC dc)
{
    if (!brush)
        return nullptr;
    SetBkColor(dc, color);
    return brush.get();
}
