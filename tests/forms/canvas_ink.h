#pragma once

#include "canvas.h"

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
