#include "front_end.h"
#include "win32_front_end.h"
#include "win32_text.h"
#include "win32_window.h"

#include <objbase.h>
#include <windows.h>

#include <vector>

namespace {

// Keys for a form's window pass through the dialog manager first: Tab and
// Shift+Tab move the focus, Enter presses the focused button. It dispatches
// the rest itself.
void dispatch(MSG& message)
{
    const HWND root = GetAncestor(message.hwnd, GA_ROOT);
    if (Win32Window::of(root) && IsDialogMessageW(root, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

// Disables the program's windows other than `owner`, which the box disables
// itself, for its lifetime; those that were disabled already stay so.
class OtherWindowsDisabled {
public:
    explicit OtherWindowsDisabled(HWND owner)
    {
        for (const Win32Window* form : Win32Window::all()) {
            const HWND window = form->handle();
            if (window != owner && IsWindowEnabled(window)) {
                EnableWindow(window, FALSE);
                disabled.push_back(window);
            }
        }
    }
    ~OtherWindowsDisabled()
    {
        for (HWND window : disabled)
            EnableWindow(window, TRUE);
    }
    OtherWindowsDisabled(const OtherWindowsDisabled&) = delete;
    OtherWindowsDisabled& operator=(const OtherWindowsDisabled&) = delete;

private:
    std::vector<HWND> disabled;
};

class Win32FrontEnd : public FrontEnd {
public:
    // The objects that screen readers get from the controls are COM's, served
    // from this thread's single-threaded apartment.
    void start(int&, char**) override { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    void stop() override { CoUninitialize(); }

    int run() override
    {
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0)
            dispatch(message);
        return static_cast<int>(message.wParam);
    }
    void quit() override { PostQuitMessage(0); }

    std::unique_ptr<WindowPeer> createWindow(Form& owner, const StoredLayout& layout) override
    {
        return std::make_unique<Win32Window>(owner, layout);
    }

    // Owned by the main window, the box disables it while it is open; the
    // owner, activated again, would put the focus on its first control.
    void showFaultBox(const std::string& caption, const std::string& text) override
    {
        const HWND focus = GetFocus();
        const HWND owner = Win32Window::all().empty() ? nullptr : Win32Window::all().front()->handle();
        {
            const OtherWindowsDisabled disabled(owner);
            MessageBoxW(owner, widen(text).c_str(), widen(caption).c_str(), MB_OK | MB_ICONHAND);
        }
        if (focus && IsWindow(focus))
            SetFocus(focus);
    }

    std::string executablePath() const override
    {
        std::wstring path(MAX_PATH, L'\0');
        for (;;) {
            const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
            if (length < path.size()) {
                path.resize(length);
                return narrow(path);
            }
            path.resize(path.size() * 2);
        }
    }
};

} // namespace

void processPendingMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE) && message.message != WM_QUIT) {
        PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);
        dispatch(message);
    }
}

FrontEnd& currentFrontEnd()
{
    static Win32FrontEnd frontEnd;
    return frontEnd;
}
