#pragma once

#include "color.h"
#include "geometry.h"

#include <windows.h>

#include <cstdint>
#include <memory>
#include <type_traits>

// Ownership of GDI objects and device contexts, and the form layer's
// rectangles in Win32's.

struct GdiObjectDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
// A font, brush or bitmap, deleted when it goes.
template <typename Handle>
using GdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiObjectDeleter>;

// The device context of a window's client area (of the screen for none).
class WindowDC {
public:
    explicit WindowDC(HWND of = nullptr) : window(of), dc(GetDC(of)) {}
    ~WindowDC() { ReleaseDC(window, dc); }
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    operator HDC() const { return dc; }

private:
    HWND window;
    HDC dc;
};

// A memory device context like the screen's.
class MemoryDC {
public:
    MemoryDC() : dc(CreateCompatibleDC(nullptr)) {}
    ~MemoryDC() { DeleteDC(dc); }
    MemoryDC(const MemoryDC&) = delete;
    MemoryDC& operator=(const MemoryDC&) = delete;
    operator HDC() const { return dc; }

private:
    HDC dc;
};

// `object` selected into `dc` for this one's lifetime.
class Selected {
public:
    Selected(HDC into, HGDIOBJ object) : dc(into), previous(SelectObject(into, object)) {}
    ~Selected() { SelectObject(dc, previous); }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    HDC dc;
    HGDIOBJ previous;
};

inline RECT toWin32(const Rect& r)
{
    return {r.left, r.top, r.right(), r.bottom()};
}
inline Rect fromWin32(const RECT& r)
{
    return rectFromEdges(r.left, r.top, r.right, r.bottom);
}
inline COLORREF toWin32(Color c)
{
    return RGB(c.red(), c.green(), c.blue());
}

// The header of a 32-bit top-down DIB of `size`: 0x00RRGGBB words, row by
// row from the top, which is how a canvas keeps its pixels (GDI ignores the
// top byte).
inline BITMAPINFO topDownDib(Size size)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = size.width;
    info.bmiHeader.biHeight = -size.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// A DIB section of that layout, and where its pixels are.
struct DibSection {
    explicit DibSection(Size size)
    {
        const BITMAPINFO info = topDownDib(size);
        void* bits = nullptr;
        bitmap.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        pixels = static_cast<std::uint32_t*>(bits);
    }
    GdiObject<HBITMAP> bitmap;
    std::uint32_t* pixels = nullptr; // width * height of them, while the bitmap lives
};
