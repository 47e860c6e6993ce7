#pragma once

#include "color.h"
#include "geometry.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// What a canvas needs of the control that shows it: its glyphs, and the
// screen. A toolkit supplies both.
class CanvasHost {
public:
    // Writes `text` into `pixels` (`size` of them, row by row, each a Color's
    // pixel) with the top-left corner of its first character cell at `at`: a
    // white box behind every character cell, spaces included, and the glyphs
    // over it in the window-text colour. Pixels outside the surface are left
    // alone. Returns the rectangle it changed: the cells and any ink of a
    // glyph beyond them.
    virtual Rect drawText(std::uint32_t* pixels, Size size, Point at, const std::string& text) = 0;
    // Puts `area` of the surface on screen again, once control is back in the
    // event loop.
    virtual void repaint(const Rect& area) = 0;

protected:
    ~CanvasHost() = default;
};

// The drawing surface of an image control: a picture of 32-bit pixels
// (0xFFRRGGBB, row by row, no padding) one to one with the control's
// pixels, origin top-left, y downwards. Drawing outside it is lost. Each
// drawing asks the host to repaint the rectangle it changed, so the screen
// never shows half a picture.
class Canvas {
public:
    // A white surface of `size`, pen solid black at (0, 0). The host is asked
    // to repaint all of it.
    Canvas(CanvasHost& host, Size size);

    Size size() const { return bounds.size(); }
    const std::uint32_t* pixels() const { return surface.data(); }
    Color pixel(int x, int y) const { return Color::fromPixel(surface[index(x, y)]); }

    Color penColor() const { return pen; }
    void setPenColor(Color color) { pen = color; }

    void moveTo(int x, int y) { penPosition = {x, y}; }
    // Paints the Bresenham segment from the pen position to (x, y), the end
    // pixel excluded, and leaves the pen at (x, y).
    void lineTo(int x, int y)
    {
        const Point from = std::exchange(penPosition, Point{x, y});
        // A segment from a point to itself paints nothing; a trajectory that
        // has settled draws thousands of them, so this test stays inline.
        if (from != penPosition)
            paintSegment(from, penPosition);
    }

    // Writes `text` with the top-left corner of its first character cell at
    // (x, y), in the window-text colour over a white box that covers every
    // character cell, spaces included; so a row of spaces erases what lies
    // under it. The repaint covers the cells and any ink of a glyph beyond them.
    void textOut(int x, int y, const std::string& text);

    // Follows a new size of the control: the top-left content stays, the new
    // area is white, and the host is asked to repaint all of it.
    void resize(Size size);

    // The host has put the surface on screen: the next change asks for a
    // repaint again.
    void markPainted() { unpainted = {}; }

private:
    std::size_t index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(bounds.width) + static_cast<std::size_t>(x);
    }
    void paintSegment(Point from, Point to);
    // Asks the host to repaint `changed` unless an earlier request not yet
    // painted covers it. Requests grow one bounding rectangle, so a press
    // with thousands of segments costs the toolkit a few requests, not one
    // per segment.
    void requestRepaint(const Rect& changed);

    CanvasHost& host;
    std::vector<std::uint32_t> surface; // bounds.width * bounds.height pixels, row by row
    Rect bounds;                        // (0, 0) and the surface's size
    Color pen = clBlack;
    Point penPosition;
    Rect unpainted; // the bounding rectangle of the changes asked for since the last paint
};
