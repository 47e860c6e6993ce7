#pragma once

#include "geometry.h"

#include <cstdlib>
#include <vector>

// Bresenham as the textbooks give it, written independently of the program's
// rasteriser: step along the longer axis, keep an error term, step the shorter
// axis when it turns positive. The end point is not plotted; pixels outside
// `clip` are dropped.
inline std::vector<Point> textbookLine(Point from, Point to, const Rect& clip)
{
    const long long dx = std::llabs(static_cast<long long>(to.x) - from.x);
    const long long dy = std::llabs(static_cast<long long>(to.y) - from.y);
    const int sx = to.x >= from.x ? 1 : -1;
    const int sy = to.y >= from.y ? 1 : -1;
    const bool xMajor = dx >= dy;
    const long long major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    long long x = from.x, y = from.y;
    long long error = 2 * minor - major;
    std::vector<Point> pixels;
    for (long long step = 0; step < major; ++step) {
        if (x >= clip.left && x < clip.right() && y >= clip.top && y < clip.bottom())
            pixels.push_back({static_cast<int>(x), static_cast<int>(y)});
        if (error > 0) {
            (xMajor ? y : x) += xMajor ? sy : sx;
            error -= 2 * major;
        }
        error += 2 * minor;
        (xMajor ? x : y) += xMajor ? sx : sy;
    }
    return pixels;
}
