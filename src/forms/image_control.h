#pragma once

#include "canvas.h"

#include <QWidget>

#include <functional>
#include <optional>

// The pointer event the program sees: which button, the keyboard modifiers,
// and the position in pixels from the control's top-left corner (negative or
// beyond the control when the pointer is outside it).
using MouseHandler = std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)>;

// An image area without a picture of its own: it paints nothing until the
// program draws on its canvas, and then shows the canvas one to one at its
// top-left corner.
//
// Mouse: every press on it reaches onMouseDown, the second press of a double
// click included. From a press until its buttons are released the control
// holds the mouse, so the release reaches onMouseUp wherever the pointer is.
// When the hold is lost before that (the window is deactivated or the control
// hidden), onMouseUp gets a release of the held button at (-1, -1) instead.
class ImageControl : public QWidget {
public:
    ImageControl(QWidget* parent, const QRect& geometry);

    // The drawing surface, made white at the control's size on first use.
    // It follows later size changes of the control.
    Canvas& canvas()
    {
        // Every line drawn asks for it, so the usual case stays inline.
        if (surface && surface->size() == size())
            return *surface;
        return fittedCanvas();
    }
    bool hasCanvas() const { return surface.has_value(); }

    MouseHandler onMouseDown;
    MouseHandler onMouseUp;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Canvas& fittedCanvas(); // canvas() when the surface is missing or of another size
    void loseHold();

    std::optional<Canvas> surface;
    Qt::MouseButton heldButton = Qt::NoButton; // the press that began the hold, NoButton when none
};
