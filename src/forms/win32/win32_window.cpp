#include "win32_window.h"

#include "form.h"
#include "win32_controls.h"
#include "win32_faces.h"
#include "win32_text.h"
#include "win32_window_class.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int scrollLineStep = 8;
constexpr DWORD formStyle = WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL | WS_CLIPCHILDREN;

// The program's icon, the first in its executable, at the sizes the system
// shows a window's icon in; none (the system's default) when the executable
// has none, as the tests' programs.
ClassIcon programIcon()
{
    const auto load = [](int widthMetric, int heightMetric) {
        return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON,
                                             GetSystemMetrics(widthMetric), GetSystemMetrics(heightMetric),
                                             LR_SHARED));
    };
    return {load(SM_CXICON, SM_CYICON), load(SM_CXSMICON, SM_CYSMICON)};
}

ATOM formClass()
{
    static const ATOM atom = registerWindowClass(L"LepravoForm", &objectProcedure<Win32Window>, 0, programIcon());
    return atom;
}

std::vector<Win32Window*>& formWindows()
{
    static std::vector<Win32Window*> windows;
    return windows;
}

// Sets one of a window's scroll bars to reach `extent` with pages of `page`:
// Windows shows the bar only where the extent exceeds the page. A bar that
// already does is left alone, as drawing it again is slow under Wine.
void setScrollBar(HWND window, int bar, int extent, int page)
{
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE;
    SCROLLINFO current = info;
    info.nMax = std::max(extent, 1) - 1;
    info.nPage = static_cast<UINT>(std::max(page, 0));
    if (GetScrollInfo(window, bar, &current) && current.nMin == info.nMin && current.nMax == info.nMax &&
        current.nPage == info.nPage)
        return;
    SetScrollInfo(window, bar, &info, TRUE);
}

// Moves a scroll bar's thumb to `position`, drawing the bar only if it moves.
void setScrollPosition(HWND window, int bar, int position)
{
    if (GetScrollPos(window, bar) != position)
        SetScrollPos(window, bar, position, TRUE);
}

Size clientSize(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    return {client.right, client.bottom};
}

} // namespace

Win32Window::Win32Window(Form& form, const StoredLayout& layout)
    : owner(form), backgroundBrush(layout.color ? CreateSolidBrush(toWin32(*layout.color)) : nullptr)
{
    window = CreateWindowExW(0, MAKEINTATOM(formClass()), widen(layout.caption).c_str(), formStyle, layout.frame.left,
                             layout.frame.top, layout.frame.width, layout.frame.height, nullptr, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
    attach(window, this);
    formWindows().push_back(this);
    fitScrollBars();
}

Win32Window::~Win32Window()
{
    std::erase(formWindows(), this);
    attach<Win32Window>(window, nullptr);
    DestroyWindow(window);
}

Win32Window* Win32Window::of(HWND handle)
{
    if (!handle || GetClassLongPtrW(handle, GCW_ATOM) != formClass())
        return nullptr;
    return objectOf<Win32Window>(handle);
}

const std::vector<Win32Window*>& Win32Window::all()
{
    return formWindows();
}

std::unique_ptr<EditBoxPeer> Win32Window::createEditBox(EditBox&, const std::string& text)
{
    return std::make_unique<Win32EditBox>(*this, text);
}

std::unique_ptr<PushButtonPeer> Win32Window::createPushButton(PushButton& button, const std::string& caption)
{
    return std::make_unique<Win32PushButton>(*this, button, caption);
}

std::unique_ptr<PanelPeer> Win32Window::createPanel(ClickablePanel& panel, const std::string& caption)
{
    return std::make_unique<Win32Panel>(*this, panel, caption);
}

std::unique_ptr<ImagePeer> Win32Window::createImage(ImageControl& image)
{
    return std::make_unique<Win32Image>(*this, image);
}

void Win32Window::show()
{
    // Normal, maximized or minimized, as the program was started.
    ShowWindow(window, SW_SHOWDEFAULT);
    UpdateWindow(window);
}

int Win32Window::screenDensity() const
{
    return screenPixelsPerInch();
}

void Win32Window::setFontHeight(int pixels)
{
    // The same height again changes nothing; giving every control the face
    // anew would make each lay out its text again.
    if (face && pixels == faceHeight)
        return;
    faceHeight = pixels;
    // The old face goes once no control uses it.
    const GdiObject<HFONT> previous = std::exchange(face, windowFace(pixels));
    for (Win32Control* control : controls)
        SendMessageW(control->handle(), WM_SETFONT, reinterpret_cast<WPARAM>(face.get()), TRUE);
}

int Win32Window::textHeight() const
{
    return lineHeightOf(face.get());
}

void Win32Window::setScrollRange(Size extent)
{
    range = extent;
    fitScrollBars();
}

// The dialog manager's Tab order is the Z order: the controls in `order` go
// to the top, in turn, above the controls that take no part in it.
void Win32Window::setTabOrder(const std::vector<ControlPeer*>& order)
{
    HWND previous = HWND_TOP;
    for (ControlPeer* peer : order) {
        const HWND control = dynamic_cast<Win32Control&>(*peer).handle();
        SetWindowPos(control, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = control;
    }
}

HWND Win32Window::createChild(const wchar_t* windowClass, const std::string& text, DWORD style, DWORD extendedStyle)
{
    const HWND child = CreateWindowExW(extendedStyle, windowClass, widen(text).c_str(),
                                       WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, 0, 0, 0, 0, window,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(nextChildId++)),
                                       GetModuleHandleW(nullptr), nullptr);
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(face.get()), FALSE);
    return child;
}

void Win32Window::join(Win32Control& control)
{
    controls.push_back(&control);
}

void Win32Window::leave(Win32Control& control)
{
    std::erase(controls, &control);
}

HBRUSH Win32Window::background() const
{
    return backgroundBrush ? backgroundBrush.get() : GetSysColorBrush(COLOR_BTNFACE);
}

Win32Control* Win32Window::controlOf(LPARAM child) const
{
    const auto found = std::find_if(controls.begin(), controls.end(), [child](const Win32Control* control) {
        return reinterpret_cast<LPARAM>(control->handle()) == child;
    });
    return found == controls.end() ? nullptr : *found;
}

LRESULT Win32Window::message(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        // Also what the dialog manager sends for Enter: for the focused
        // button it names the button; otherwise no control of ours.
        if (Win32Control* control = controlOf(lParam))
            control->notified(HIWORD(wParam));
        return 0;
    case DM_GETDEFID: {
        // The default button is the focused one, if any: the dialog manager
        // presses it on Enter, and Enter in an edit box presses nothing.
        const HWND focus = GetFocus();
        const auto kind = IsChild(window, focus) ? SendMessageW(focus, WM_GETDLGCODE, 0, 0) : 0;
        if (kind & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))
            return MAKELRESULT(GetDlgCtrlID(focus), DC_HASDEFID);
        return 0;
    }
    case WM_CTLCOLOREDIT:
        if (Win32Control* control = controlOf(lParam)) {
            if (const HBRUSH brush = control->colored(reinterpret_cast<HDC>(wParam)))
                return reinterpret_cast<LRESULT>(brush);
        }
        break;
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(window, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, background());
        return 1;
    }
    case WM_SIZE:
        fitScrollBars();
        return 0;
    case WM_HSCROLL:
        scrollBy(SB_HORZ, wParam);
        return 0;
    case WM_VSCROLL:
        scrollBy(SB_VERT, wParam);
        return 0;
    case WM_MOUSEWHEEL:
        wheel(SB_VERT, GET_WHEEL_DELTA_WPARAM(wParam));
        return 0;
    case WM_MOUSEHWHEEL:
        wheel(SB_HORZ, static_cast<short>(-GET_WHEEL_DELTA_WPARAM(wParam)));
        return 0;
    case WM_ACTIVATE:
        activated(LOWORD(wParam));
        return 0;
    case WM_CLOSE:
        ShowWindow(window, SW_HIDE);
        owner.closed();
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Activated, the window gives the focus back to the control that had it, or
// else to the first one in Tab order.
void Win32Window::activated(WORD state)
{
    if (state == WA_INACTIVE) {
        const HWND focus = GetFocus();
        lastFocus = IsChild(window, focus) ? focus : nullptr;
        // A control that holds the mouse loses it with the window's activation.
        const HWND holder = GetCapture();
        if (holder && IsChild(window, holder))
            ReleaseCapture();
        return;
    }
    const bool canReturn = lastFocus && IsWindow(lastFocus) && IsChild(window, lastFocus) &&
                           IsWindowVisible(lastFocus) && IsWindowEnabled(lastFocus);
    const HWND first = GetNextDlgTabItem(window, nullptr, FALSE);
    SetFocus(canReturn ? lastFocus : first ? first : window);
}

// A bar that comes or goes changes the client area, and with it what the
// other bar must show: a few rounds settle both.
void Win32Window::fitScrollBars()
{
    if (std::exchange(fitting, true))
        return;
    for (int round = 0; round < 3; ++round) {
        const Size before = clientSize(window);
        setScrollBar(window, SB_HORZ, range.width, before.width);
        setScrollBar(window, SB_VERT, range.height, before.height);
        if (clientSize(window) == before)
            break;
    }
    fitting = false;
    scrollTo(position);
}

void Win32Window::scrollBy(int bar, WPARAM request)
{
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    GetScrollInfo(window, bar, &info);
    const int page = static_cast<int>(info.nPage);
    int target = info.nPos;
    switch (LOWORD(request)) {
    case SB_LINEUP:
        target -= scrollLineStep;
        break;
    case SB_LINEDOWN:
        target += scrollLineStep;
        break;
    case SB_PAGEUP:
        target -= page;
        break;
    case SB_PAGEDOWN:
        target += page;
        break;
    case SB_THUMBPOSITION: // the thumb was let go; while dragged it moves nothing
        target = HIWORD(request);
        break;
    case SB_TOP:
        target = 0;
        break;
    case SB_BOTTOM:
        target = info.nMax;
        break;
    default:
        return;
    }
    Point wanted = position;
    (bar == SB_HORZ ? wanted.x : wanted.y) = target;
    scrollTo(wanted);
}

// The system's lines a notch, of one line step each.
void Win32Window::wheel(int bar, short delta)
{
    UINT lines = 3;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    Point wanted = position;
    (bar == SB_HORZ ? wanted.x : wanted.y) -= delta * static_cast<int>(lines) * scrollLineStep / WHEEL_DELTA;
    scrollTo(wanted);
}

void Win32Window::scrollTo(Point wanted)
{
    const Size client = clientSize(window);
    const Point limit{std::max(0, range.width - client.width), std::max(0, range.height - client.height)};
    const Point clamped{std::clamp(wanted.x, 0, limit.x), std::clamp(wanted.y, 0, limit.y)};
    setScrollPosition(window, SB_HORZ, clamped.x);
    setScrollPosition(window, SB_VERT, clamped.y);
    if (clamped == position)
        return;
    position = clamped;
    for (Win32Control* control : controls)
        control->followScroll();
}
