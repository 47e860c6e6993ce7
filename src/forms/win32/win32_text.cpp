/*
 * Converts text between UTF-8 and UTF-16 by calling the system twice, once to measure and once to
 * fill, and reads a window's text.
 */
#include "win32_text.h"

#include <windows.h>

std::wstring widen(std::string_view utf8)
{
    // The conversion call fails on a length of zero.
    if (utf8.empty())
        return {};
    const int bytes = static_cast<int>(utf8.size());
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), bytes, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), bytes, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

std::string narrow(std::wstring_view utf16)
{
    if (utf16.empty())
        return {};
    const int units = static_cast<int>(utf16.size());
    std::string bytes(
        static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, utf16.data(), units, nullptr, 0, nullptr, nullptr)),
        '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), units, bytes.data(), static_cast<int>(bytes.size()), nullptr,
                        nullptr);
    return bytes;
}

std::wstring windowText(HWND window)
{
    // One unit more for the terminating null, which the returned count leaves out: "OK" takes a
    // buffer of 3 and is cut to 2.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}
