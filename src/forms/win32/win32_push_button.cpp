#include "push_button.h"
#include "win32_controls.h"

Win32PushButton::Win32PushButton(Win32Window& parent, PushButton& button, const std::string& caption)
    : Win32Peer(parent, parent.createChild(L"BUTTON", caption, WS_TABSTOP | BS_DEFPUSHBUTTON, 0)), owner(button),
      systemButton(handle(), this)
{
}

// A click, Space, and Enter through the dialog manager all come here.
void Win32PushButton::notified(WORD code)
{
    if (code == BN_CLICKED)
        owner.clicked();
}

LRESULT Win32PushButton::message(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The focused button is the default one (see the window's DM_GETDEFID),
    // and looks it. The dialog manager restyles buttons when Tab moves the
    // focus, but not when a click or the window's activation does.
    if (message == WM_SETFOCUS)
        SendMessageW(handle(), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    else if (message == WM_KILLFOCUS)
        SendMessageW(handle(), BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    return systemButton.original(message, wParam, lParam);
}
