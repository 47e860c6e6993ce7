#pragma once

#include "state.h"
#include "textbook_line.h"

#include <cstdint>
#include <set>
#include <utility>

using PixelSet = std::set<std::pair<int, int>>;

// The black pixels of a picture of 0xFFRRGGBB words, row by row, and how
// many are neither black nor white.
struct Ink {
    PixelSet black;
    int otherColours = 0;
};

inline Ink inkOf(const std::uint32_t* pixels, Size size)
{
    Ink ink;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const std::uint32_t pixel = pixels[y * size.width + x] & 0xFFFFFF;
            if (pixel == 0)
                ink.black.insert({x, y});
            else if (pixel != 0xFFFFFF)
                ++ink.otherColours;
        }
    }
    return ink;
}

inline void addLine(PixelSet& pixels, Point from, Point to, Size size)
{
    for (const Point& pixel : textbookLine(from, to, {0, 0, size.width, size.height}))
        pixels.insert({pixel.x, pixel.y});
}

// The two axes of a W x H plot area.
inline PixelSet axesPicture(Size size)
{
    const int w = size.width, h = size.height;
    PixelSet pixels;
    addLine(pixels, {10, 10}, {10, h - 10}, size);
    addLine(pixels, {2, h - 20}, {w - 10, h - 20}, size);
    return pixels;
}

// Plot point `point` of the model's last run, (px, py), on the screen of a
// plot area H high: (px + 10, H - py - 20).
inline Point screenPointOf(int point, int h)
{
    return {stato.puntix[point] + 10, h - stato.puntiy[point] - 20};
}

// The first `segments` segments between the model's plot points.
inline PixelSet trajectoryPicture(Size size, int segments)
{
    PixelSet pixels;
    for (int point = 1; point <= segments; ++point)
        addLine(pixels, screenPointOf(point, size.height), screenPointOf(point + 1, size.height), size);
    return pixels;
}

// What the plot area must show after a run that drew `segments` segments.
inline PixelSet plotPicture(Size size, int segments)
{
    PixelSet pixels = axesPicture(size);
    pixels.merge(trajectoryPicture(size, segments));
    return pixels;
}
