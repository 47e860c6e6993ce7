#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// The form layer speaks UTF-8; Windows' "W" functions speak UTF-16. Text
// crosses between them only here. Invalid sequences become U+FFFD.
std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

// The text of a window: an edit box's content, a button's caption.
std::wstring windowText(HWND window);
