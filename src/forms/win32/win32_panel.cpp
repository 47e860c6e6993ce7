/*
 * Draws a raised panel with a centred caption and turns mouse messages into presses and releases
 * for its owner. A message goes first to the accessible object, which may answer it, then to the
 * mouse handling, then to the switch. A press takes the mouse, so the release arrives even when
 * the pointer has left the panel.
 */
#include "clickable_panel.h"
#include "win32_controls.h"
#include "win32_text.h"
#include "win32_window_class.h"

namespace {

const wchar_t* panelClass()
{
    // Double clicks arrive as such, so that their second press is told apart.
    static const ATOM atom = registerWindowClass(L"LepravoPanel", &objectProcedure<Win32Panel>, CS_DBLCLKS);
    return MAKEINTATOM(atom);
}

} // namespace

Win32Panel::Win32Panel(Win32Window& parent, ClickablePanel& panel, const std::string& caption)
    : Win32AccessiblePeer(parent, parent.createChild(panelClass(), caption, 0, 0)), owner(panel), hold(handle())
{
    // createChild() sent its WM_SETFONT before attach() below tied the window to this object, so
    // the face is taken here. It stays the parent window's to delete.
    face = parent.font();
    attach(handle(), this);
    accessible.setRole(ROLE_SYSTEM_PUSHBUTTON);
    accessible.setName(widen(caption));
    accessible.setFocusable(false);
    // As a click, it reaches the panel only while a click could.
    accessible.setDefaultAction(L"Press", [this] {
        if (IsWindowVisible(handle()) && IsWindowEnabled(GetAncestor(handle(), GA_ROOT)))
            owner.press();
    });
}

LRESULT Win32Panel::message(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (const auto answer = accessible.handled(message, wParam, lParam))
        return *answer;
    // With false, the second press of a double click counts as no press and goes to the default
    // handling; its release is still reported.
    if (const auto button = pressOf(message, false)) {
        hold.pressed();
        owner.pressed(*button);
        return 0;
    }
    if (const auto button = releaseOf(message)) {
        hold.released(wParam);
        owner.released(*button, pointOf(lParam));
        return 0;
    }
    switch (message) {
    case WM_PAINT:
        paint();
        return 0;
    case WM_ERASEBKGND:
        return 1; // painted whole in WM_PAINT
    case WM_SETFONT:
        face = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam))
            InvalidateRect(handle(), nullptr, FALSE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(face);
    case WM_GETDLGCODE:
        return DLGC_STATIC; // the dialog manager never gives it the focus
    default:
        return DefWindowProcW(handle(), message, wParam, lParam);
    }
}

void Win32Panel::paint()
{
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(handle(), &paint);
    RECT area;
    GetClientRect(handle(), &area);
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(dc, &area, BDR_RAISEDINNER, BF_RECT);

    // The window itself holds the caption, so each paint reads the current text.
    const std::wstring caption = windowText(handle());
    const Selected selected(dc, face);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    // DT_NOPREFIX draws an ampersand as itself instead of underlining the next character.
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &area,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    EndPaint(handle(), &paint);
}
