#pragma once

#include "control.h"
#include "form.h"
#include "win32_controls.h"
#include "win32_window.h"

#include <windows.h>

// The windows behind the form layer's objects, for the Win32 widget tests.

inline HWND handleOf(const Control& control)
{
    return dynamic_cast<Win32Control&>(control.peer()).handle();
}

inline Win32Window& windowOf(const Form& form)
{
    return dynamic_cast<Win32Window&>(form.window());
}
