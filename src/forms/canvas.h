#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

class QWidget;

// The drawing surface of an image control: an off-screen picture one to one
// with the control's pixels, origin top-left, y downwards. Drawing outside it
// is lost. Every drawing asks the owner for a repaint, which Qt delivers once
// control is back in the event loop, so the screen never shows half a picture.
class Canvas {
public:
    // A white surface of `size` for `control`, pen solid black 1 pixel in copy
    // mode at (0, 0), text in the sans font at 8 points of a screen of
    // `pixelsPerInch`.
    Canvas(QWidget& control, QSize size, int pixelsPerInch);

    const QImage& image() const { return surface; }

    QColor penColor() const { return pen; }
    void setPenColor(const QColor& color) { pen = color; }

    void moveTo(int x, int y) { penPosition = {x, y}; }
    // Paints the Bresenham segment from the pen position to (x, y), the end
    // pixel excluded, and leaves the pen at (x, y).
    void lineTo(int x, int y);

    // Writes `text` with the top-left corner of its first character cell at
    // (x, y), in the window-text colour over a white box that covers every
    // character cell, spaces included; so a row of spaces erases what lies
    // under it.
    void textOut(int x, int y, const QString& text);

    // Follows a new size of the control: the top-left content stays, the new
    // area is white.
    void resize(QSize size);

private:
    QWidget& owner;
    QImage surface;
    QColor pen = Qt::black;
    QPoint penPosition;
    QFont font;
};
