#pragma once

#include "state.h"
#include "textbook_line.h"

#include <QImage>
#include <QSize>

#include <set>
#include <utility>

using PixelSet = std::set<std::pair<int, int>>;

// The black pixels of a picture, and how many are neither black nor white.
struct Ink {
    PixelSet black;
    int otherColours = 0;
};

inline Ink inkOf(const QImage& picture)
{
    Ink ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y) & 0xffffff;
            if (pixel == 0)
                ink.black.insert({x, y});
            else if (pixel != 0xffffff)
                ++ink.otherColours;
        }
    }
    return ink;
}

inline void addLine(PixelSet& pixels, QPoint from, QPoint to, QSize size)
{
    for (const QPoint& pixel : textbookLine(from, to, QRect(QPoint(0, 0), size)))
        pixels.insert({pixel.x(), pixel.y()});
}

// The two axes of a W x H plot area.
inline PixelSet axesPicture(QSize size)
{
    const int w = size.width(), h = size.height();
    PixelSet pixels;
    addLine(pixels, {10, 10}, {10, h - 10}, size);
    addLine(pixels, {2, h - 20}, {w - 10, h - 20}, size);
    return pixels;
}

// Plot point `point` of the model's last run, (px, py), on the screen of a
// plot area H high: (px + 10, H - py - 20).
inline QPoint screenPointOf(int point, int h)
{
    return {stato.puntix[point] + 10, h - stato.puntiy[point] - 20};
}

// The first `segments` segments between the model's plot points.
inline PixelSet trajectoryPicture(QSize size, int segments)
{
    PixelSet pixels;
    for (int point = 1; point <= segments; ++point)
        addLine(pixels, screenPointOf(point, size.height()), screenPointOf(point + 1, size.height()), size);
    return pixels;
}

// What the plot area must show after a run that drew `segments` segments.
inline PixelSet plotPicture(QSize size, int segments)
{
    PixelSet pixels = axesPicture(size);
    pixels.merge(trajectoryPicture(size, segments));
    return pixels;
}
