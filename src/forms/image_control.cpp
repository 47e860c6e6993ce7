#include "image_control.h"

#include "handler_guard.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <utility>

namespace {

void deliver(const MouseHandler& handler, const QMouseEvent& event)
{
    const QPoint at = event.position().toPoint();
    runHandler([&] {
        if (handler)
            handler(event.button(), event.modifiers(), at.x(), at.y());
    });
}

} // namespace

ImageControl::ImageControl(QWidget* parent, const QRect& geometry) : QWidget(parent)
{
    setGeometry(geometry);
}

Canvas& ImageControl::fittedCanvas()
{
    if (!surface) {
        surface.emplace(*this, size(), logicalDpiY());
        // The surface covers the control from now on, so Qt need not paint
        // the window behind it first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    // A hidden control hears of its new size only when shown again; drawing
    // must not wait for that.
    surface->resize(size());
    return *surface;
}

bool ImageControl::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate || event->type() == QEvent::Hide)
        loseHold();
    return QWidget::event(event);
}

void ImageControl::paintEvent(QPaintEvent* event)
{
    if (!surface)
        return;
    // One to one at the top-left corner: only the exposed part is copied.
    const QRect exposed = event->rect();
    QPainter(this).drawImage(exposed, surface->image(), exposed);
    surface->markPainted();
}

void ImageControl::resizeEvent(QResizeEvent*)
{
    if (surface)
        surface->resize(size());
}

void ImageControl::mousePressEvent(QMouseEvent* event)
{
    // Qt keeps sending this control the pointer's events from the first press
    // until every button is up; we only note which press began that hold.
    if (heldButton == Qt::NoButton)
        heldButton = event->button();
    deliver(onMouseDown, *event);
}

void ImageControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (heldButton == Qt::NoButton)
        return; // its hold was lost and already answered with (-1, -1)
    if (event->buttons() == Qt::NoButton)
        heldButton = Qt::NoButton;
    deliver(onMouseUp, *event);
}

void ImageControl::loseHold()
{
    if (heldButton == Qt::NoButton)
        return;
    const Qt::MouseButton button = std::exchange(heldButton, Qt::NoButton);
    runHandler([&] {
        if (onMouseUp)
            onMouseUp(button, Qt::NoModifier, -1, -1);
    });
}
