#include "canvas.h"

#include "line_raster.h"

#include <algorithm>

namespace {

// The rectangle with corners `a` and `b`, cut to `clip`: it holds every pixel
// of the segment between them that lies inside `clip`. Coordinates anywhere in
// the int range.
Rect spannedWithin(Point a, Point b, const Rect& clip)
{
    const auto [left, right] = std::minmax({a.x, b.x});
    const auto [top, bottom] = std::minmax({a.y, b.y});
    const int l = std::max(left, clip.left), t = std::max(top, clip.top);
    const int r = std::min(right, clip.right() - 1), bt = std::min(bottom, clip.bottom() - 1);
    return r >= l && bt >= t ? Rect{l, t, r - l + 1, bt - t + 1} : Rect{};
}

} // namespace

Canvas::Canvas(CanvasHost& control, Size size)
    : host(control),
      surface(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height), clWhite.pixel()),
      bounds{0, 0, size.width, size.height}
{
    // The whole control shows the new white surface, not only what is drawn on it.
    requestRepaint(bounds);
}

void Canvas::paintSegment(Point from, Point to)
{
    const BresenhamLine line(from, to);
    const BresenhamLine::StepRange inside = line.stepsInside(bounds);
    if (inside.first >= inside.end)
        return;
    const std::uint32_t ink = pen.pixel();
    if (from.y == to.y) {
        // A row, as clearing draws them: one fill from its first pixel to its last.
        const auto [left, right] = std::minmax({line.pixelAt(inside.first).x, line.pixelAt(inside.end - 1).x});
        std::uint32_t* const row = surface.data() + index(0, to.y);
        std::fill(row + left, row + right + 1, ink);
    } else {
        std::uint32_t* const pixels = surface.data();
        line.forEachPixel(inside, [&](Point pixel) { pixels[index(pixel.x, pixel.y)] = ink; });
    }
    requestRepaint(spannedWithin(from, to, bounds));
}

void Canvas::textOut(int x, int y, const std::string& text)
{
    requestRepaint(host.drawText(surface.data(), size(), {x, y}, text).intersected(bounds));
}

void Canvas::resize(Size size)
{
    if (size == bounds.size())
        return;
    std::vector<std::uint32_t> grown(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height),
                                     clWhite.pixel());
    const int keptWidth = std::min(size.width, bounds.width), keptRows = std::min(size.height, bounds.height);
    for (int y = 0; y < keptRows; ++y) {
        const auto from = surface.begin() + static_cast<std::ptrdiff_t>(index(0, y));
        std::copy(from, from + keptWidth, grown.begin() + static_cast<std::ptrdiff_t>(y) * size.width);
    }
    surface = std::move(grown);
    bounds = {0, 0, size.width, size.height};
    requestRepaint(bounds);
}

void Canvas::requestRepaint(const Rect& changed)
{
    if (changed.isEmpty() || unpainted.covers(changed))
        return;
    unpainted = unpainted.united(changed);
    host.repaint(unpainted);
}
