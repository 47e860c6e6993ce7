#pragma once

#include <windows.h>

// Registers a window class of this program; returns its atom, which
// CreateWindowEx takes as MAKEINTATOM(atom). Callers keep it in a static, so
// each class is registered once, when first needed. Windows of a class with
// `icon` (big, and little for the title bar) show it in their title bar, the task bar and
// Alt+Tab.
struct ClassIcon {
    HICON big = nullptr, little = nullptr;
};
inline ATOM registerWindowClass(const wchar_t* name, WNDPROC procedure, UINT style, ClassIcon icon = {})
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = style;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hIcon = icon.big;
    windowClass.hIconSm = icon.little;
    windowClass.lpszClassName = name;
    return RegisterClassExW(&windowClass);
}

// The object behind a window of one of our classes, once the object has
// attached itself; none before that and after it has gone.
template <typename T>
T* objectOf(HWND window)
{
    return reinterpret_cast<T*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}
template <typename T>
void attach(HWND window, T* object)
{
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
}

// The window procedure of such a class: its messages go to the object's
// message(); those that come before it is attached, or after it has gone,
// are Windows' defaults.
template <typename T>
LRESULT CALLBACK objectProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (T* object = objectOf<T>(window))
        return object->message(message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

// An object of ours put in front of a system control's window procedure for
// as long as it lives: the control's messages go to T::message(), which hands
// those it leaves to the system's procedure through original().
template <typename T>
class Subclassed {
public:
    Subclassed(HWND systemControl, T* object)
        : control(systemControl),
          procedure(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(systemControl, GWLP_WNDPROC)))
    {
        attach(control, object);
        SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&objectProcedure<T>));
    }
    ~Subclassed()
    {
        SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
        attach<T>(control, nullptr);
    }
    Subclassed(const Subclassed&) = delete;
    Subclassed& operator=(const Subclassed&) = delete;

    LRESULT original(UINT message, WPARAM wParam, LPARAM lParam) const
    {
        return CallWindowProcW(procedure, control, message, wParam, lParam);
    }

private:
    HWND control;
    WNDPROC procedure; // the system's
};
