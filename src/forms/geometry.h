#pragma once

// Pixel geometry of the form layer: x to the right, y downwards, in whole
// pixels of a window's client area or of a drawing surface.

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// A rectangle by its top-left corner and its size. Its right and bottom edges
// lie just past its last column and row, as a layout gives them: a control at
// left 24 and 105 wide has its right edge at 129.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    Point topLeft() const { return {left, top}; }
    Size size() const { return {width, height}; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const { return p.x >= left && p.x < right() && p.y >= top && p.y < bottom(); }

    // The rectangle of the pixels in both; empty when they do not meet.
    Rect intersected(const Rect& other) const;
    // The smallest rectangle holding both; an empty one adds nothing.
    Rect united(const Rect& other) const;
    bool covers(const Rect& inner) const
    {
        return !isEmpty() && inner.left >= left && inner.right() <= right() && inner.top >= top &&
               inner.bottom() <= bottom();
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

// The rectangle from (left, top) to (right, bottom), both edges just past it.
inline Rect rectFromEdges(int left, int top, int right, int bottom)
{
    return {left, top, right - left, bottom - top};
}

inline Rect Rect::intersected(const Rect& other) const
{
    const int l = left > other.left ? left : other.left;
    const int t = top > other.top ? top : other.top;
    const int r = right() < other.right() ? right() : other.right();
    const int b = bottom() < other.bottom() ? bottom() : other.bottom();
    return r > l && b > t ? rectFromEdges(l, t, r, b) : Rect{};
}

inline Rect Rect::united(const Rect& other) const
{
    if (other.isEmpty())
        return *this;
    if (isEmpty())
        return other;
    return rectFromEdges(left < other.left ? left : other.left, top < other.top ? top : other.top,
                         right() > other.right() ? right() : other.right(),
                         bottom() > other.bottom() ? bottom() : other.bottom());
}
