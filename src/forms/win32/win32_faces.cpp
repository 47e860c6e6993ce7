/*
 * Makes the "MS Sans Serif" fonts from a pixel height or a screen density, and measures the
 * screen's density and a font's line. The caller owns each font it gets.
 */
#include "win32_faces.h"

#include "scaling.h"

namespace {

constexpr int surfacePoints = 8;
constexpr int pointsPerInch = 72;

} // namespace

GdiObject<HFONT> windowFace(int pixels)
{
    // A negative height asks for the character height, not the cell's.
    return GdiObject<HFONT>(CreateFontW(-pixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                        DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif"));
}

GdiObject<HFONT> surfaceFace(int pixelsPerInch)
{
    // At 144 pixels per inch, 8 points give 8 * 144 / 72 = 16 pixels.
    return windowFace(scaledByRatio(surfacePoints, pixelsPerInch, pointsPerInch));
}

int screenPixelsPerInch()
{
    return GetDeviceCaps(WindowDC(), LOGPIXELSY);
}

int lineHeightOf(HFONT face)
{
    const WindowDC screen;
    const Selected selected(screen, face);
    SIZE extent{};
    GetTextExtentPoint32W(screen, L"0", 1, &extent);
    return extent.cy;
}
