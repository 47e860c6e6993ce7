#pragma once

#include "canvas.h"

#include <utility>

// Reading and filling a canvas in tests.

// The pixels of `canvas` inside `area` that are not white.
inline int inkWithin(const Canvas& canvas, const Rect& area)
{
    int ink = 0;
    for (int y = area.top; y < area.bottom(); ++y)
        for (int x = area.left; x < area.right(); ++x)
            ink += canvas.pixel(x, y) != clWhite ? 1 : 0;
    return ink;
}

inline int ink(const Canvas& canvas)
{
    return inkWithin(canvas, {0, 0, canvas.size().width, canvas.size().height});
}

// Paints every row of `canvas` in `color`, leaving the pen that colour.
inline void fill(Canvas& canvas, Color color)
{
    canvas.setPenColor(color);
    for (int y = 0; y < canvas.size().height; ++y) {
        canvas.moveTo(0, y);
        canvas.lineTo(canvas.size().width, y);
    }
}

// Drawings on a 120 x 80 canvas that change a part of it, each one way a
// repaint may miss: a line that runs backwards on one axis or both, one from
// far outside, text.
using Drawing = void (*)(Canvas&);
inline const std::pair<const char*, Drawing> partialDrawings[] = {
    {"line right to left", [](Canvas& c) { c.moveTo(100, 50); c.lineTo(20, 50); }},
    {"line upwards", [](Canvas& c) { c.moveTo(30, 70); c.lineTo(30, 5); }},
    {"steep line up and left", [](Canvas& c) { c.moveTo(90, 75); c.lineTo(60, 2); }},
    {"line from far outside", [](Canvas& c) { c.moveTo(-100000, -50000); c.lineTo(119, 79); }},
    {"text", [](Canvas& c) { c.textOut(40, 30, "123  45"); }},
    {"two lines apart", [](Canvas& c) { c.moveTo(5, 5); c.lineTo(10, 10); c.moveTo(110, 70); c.lineTo(100, 60); }},
};
