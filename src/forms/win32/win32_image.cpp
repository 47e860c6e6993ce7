#include "image_control.h"
#include "win32_controls.h"
#include "win32_faces.h"
#include "win32_text.h"
#include "win32_window_class.h"

#include <cstring>

namespace {

const wchar_t* imageClass()
{
    // The second press of a double click comes as one and is reported too.
    static const ATOM atom = registerWindowClass(L"LepravoImage", &objectProcedure<Win32Image>, CS_DBLCLKS);
    return MAKEINTATOM(atom);
}

constexpr std::uint32_t opaque = 0xFF000000u; // the top byte of every canvas pixel
constexpr std::uint32_t colourBits = 0x00FFFFFFu;

// Copies `area` of one picture of 32-bit pixels into another, each given by
// its first pixel and its width.
void copyArea(const std::uint32_t* from, int fromWidth, Point fromAt, std::uint32_t* to, int toWidth, Point toAt,
              Size area)
{
    for (int row = 0; row < area.height; ++row) {
        std::memcpy(to + static_cast<std::ptrdiff_t>(toAt.y + row) * toWidth + toAt.x,
                    from + static_cast<std::ptrdiff_t>(fromAt.y + row) * fromWidth + fromAt.x,
                    static_cast<std::size_t>(area.width) * sizeof(std::uint32_t));
    }
}

} // namespace

Win32Image::Win32Image(Win32Window& parent, ImageControl& image)
    : Win32AccessiblePeer(parent, parent.createChild(imageClass(), "", 0, 0)), owner(image), hold(handle())
{
    attach(handle(), this);
}

// An image without a name is only a surface, which a screen reader passes over.
void Win32Image::setAccessibleName(const std::string& name)
{
    SetWindowTextW(handle(), widen(name).c_str());
    Win32AccessiblePeer::setAccessibleName(name);
    accessible.setRole(name.empty() ? std::nullopt : std::optional<LONG>(ROLE_SYSTEM_GRAPHIC));
}

// GDI writes the text into a DIB section that holds the canvas's pixels
// around it; they are copied back with the canvas's top byte.
Rect Win32Image::drawText(std::uint32_t* pixels, Size size, Point at, const std::string& text)
{
    if (!face)
        face = surfaceFace(window.screenDensity());
    const std::wstring glyphs = widen(text);
    const int length = static_cast<int>(glyphs.size());
    const MemoryDC dc;
    const Selected selectedFace(dc, face.get());
    SIZE extent{};
    GetTextExtentPoint32W(dc, glyphs.c_str(), length, &extent);
    const Rect cells{at.x, at.y, extent.cx, extent.cy};

    // A glyph may ink a little beyond its cell, never a whole line away.
    const int reach = extent.cy;
    const Rect scratch = Rect{cells.left - reach, cells.top - reach, cells.width + 2 * reach, cells.height + 2 * reach}
                             .intersected({0, 0, size.width, size.height});
    if (scratch.isEmpty())
        return cells;
    const DibSection dib(scratch.size());
    copyArea(pixels, size.width, scratch.topLeft(), dib.pixels, scratch.width, {0, 0}, scratch.size());
    {
        const Selected selectedBitmap(dc, dib.bitmap.get());
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, RGB(255, 255, 255));
        const RECT box = toWin32({cells.left - scratch.left, cells.top - scratch.top, cells.width, cells.height});
        ExtTextOutW(dc, box.left, box.top, ETO_OPAQUE, &box, glyphs.c_str(), static_cast<UINT>(length), nullptr);
        GdiFlush();
    }

    Rect changed;
    for (int y = 0; y < scratch.height; ++y) {
        std::uint32_t* const canvasRow = pixels + static_cast<std::ptrdiff_t>(scratch.top + y) * size.width + scratch.left;
        const std::uint32_t* const drawnRow = dib.pixels + static_cast<std::ptrdiff_t>(y) * scratch.width;
        for (int x = 0; x < scratch.width; ++x) {
            if (((canvasRow[x] ^ drawnRow[x]) & colourBits) == 0)
                continue;
            canvasRow[x] = drawnRow[x] | opaque;
            changed = changed.united({scratch.left + x, scratch.top + y, 1, 1});
        }
    }
    return cells.united(changed);
}

void Win32Image::repaint(const Rect& area)
{
    const RECT invalid = toWin32(area);
    InvalidateRect(handle(), &invalid, FALSE);
}

LRESULT Win32Image::message(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (const auto answer = accessible.handled(message, wParam, lParam))
        return *answer;
    if (const auto button = pressOf(message, true)) {
        hold.pressed();
        owner.pressed(*button, shiftOf(wParam), pointOf(lParam));
        return 0;
    }
    if (const auto button = releaseOf(message)) {
        hold.released(wParam);
        owner.released(*button, shiftOf(wParam), pointOf(lParam), buttonsDown(wParam));
        return 0;
    }
    switch (message) {
    case WM_CAPTURECHANGED:
        if (hold.lost())
            owner.holdLost();
        return 0;
    case WM_PAINT:
        paint();
        return 0;
    case WM_ERASEBKGND:
        return 1; // painted whole in WM_PAINT
    default:
        return DefWindowProcW(handle(), message, wParam, lParam);
    }
}

void Win32Image::paint()
{
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(handle(), &paint);
    if (owner.hasCanvas()) {
        // One to one at the top-left corner: only the exposed part is copied.
        // Its rows are given as a DIB of their own, so that no source row is
        // counted from the bottom, as GDI does for part of a top-down DIB.
        Canvas& canvas = owner.canvas();
        const Size size = canvas.size();
        const Rect exposed = fromWin32(paint.rcPaint).intersected({0, 0, size.width, size.height});
        const BITMAPINFO rows = topDownDib({size.width, exposed.height});
        StretchDIBits(dc, exposed.left, exposed.top, exposed.width, exposed.height, exposed.left, 0, exposed.width,
                      exposed.height, canvas.pixels() + static_cast<std::ptrdiff_t>(exposed.top) * size.width, &rows,
                      DIB_RGB_COLORS, SRCCOPY);
        canvas.markPainted();
    } else {
        // Without a picture the window's colour shows.
        FillRect(dc, &paint.rcPaint, window.background());
    }
    EndPaint(handle(), &paint);
}
