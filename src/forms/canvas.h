#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <utility>

class QWidget;

// The drawing surface of an image control: an off-screen picture one to one
// with the control's pixels, origin top-left, y downwards. Drawing outside it
// is lost. Drawing asks the owner to repaint the rectangle it changed, which Qt
// does once control is back in the event loop, so the screen never shows half
// a picture.
class Canvas {
public:
    // A white surface of `size` for `control`, pen solid black 1 pixel in copy
    // mode at (0, 0), text in the sans font at 8 points of a screen of
    // `pixelsPerInch`. The control is asked to repaint all of it.
    Canvas(QWidget& control, QSize size, int pixelsPerInch);

    const QImage& image() const { return surface; }
    QSize size() const { return bounds.size(); }

    QColor penColor() const { return pen; }
    void setPenColor(const QColor& color)
    {
        pen = color;
        penPixel = color.rgb();
    }

    void moveTo(int x, int y) { penPosition = {x, y}; }
    // Paints the Bresenham segment from the pen position to (x, y), the end
    // pixel excluded, and leaves the pen at (x, y).
    void lineTo(int x, int y)
    {
        const QPoint from = std::exchange(penPosition, QPoint(x, y));
        // A segment from a point to itself paints nothing; a trajectory that
        // has settled draws thousands of them, so this test stays inline.
        if (from != penPosition)
            paintSegment(from, penPosition);
    }

    // Writes `text` with the top-left corner of its first character cell at
    // (x, y), in the window-text colour over a white box that covers every
    // character cell, spaces included; so a row of spaces erases what lies
    // under it. The repaint covers the cells and any ink of a glyph beyond them.
    void textOut(int x, int y, const QString& text);

    // Follows a new size of the control: the top-left content stays, the new
    // area is white, and the control is asked to repaint all of it.
    void resize(QSize size);

    // The owner has painted the surface: the next change asks for a repaint
    // again.
    void markPainted() { unpainted = {}; }

private:
    void paintSegment(QPoint from, QPoint to);
    // Asks the owner to repaint `changed` unless an earlier request not yet
    // painted covers it. Requests grow one bounding rectangle, so a press
    // with thousands of segments costs Qt a few requests, not one per segment.
    void requestRepaint(const QRect& changed);

    QWidget& owner;
    QImage surface;
    // The surface's rectangle, kept beside it: QImage answers through a
    // library call, and every segment asks.
    QRect bounds;
    QColor pen = Qt::black;
    QRgb penPixel = 0xFF000000; // pen as the surface stores it: every segment writes it
    QPoint penPosition;
    QFont font;
    QRect unpainted; // the bounding rectangle of the changes asked for since the last paint
};
