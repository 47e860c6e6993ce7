#include "image_control.h"
#include "qt_canvas_image.h"
#include "qt_controls.h"
#include "scaling.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

namespace {

QFont surfaceFont(int pixelsPerInch)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(scaledByRatio(8, pixelsPerInch, 72));
    // Hard-edged glyphs, so that white boxes written over a label remove every
    // pixel of it.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

} // namespace

QtImage::QtImage(QWidget* parent, ImageControl& image) : QtControl(parent), owner(image) {}

Rect QtImage::drawText(std::uint32_t* pixels, Size size, Point at, const std::string& text)
{
    const QFont font = surfaceFont(logicalDpiY());
    const QFontMetrics metrics(font);
    const QString glyphs = toQt(text);
    const QRect cells(at.x, at.y, metrics.horizontalAdvance(glyphs), metrics.height());
    QImage surface = writableImageOf(pixels, size);
    QPainter painter(&surface);
    painter.fillRect(cells, Qt::white);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::WindowText));
    const QPoint baseline(at.x, at.y + metrics.ascent());
    painter.drawText(baseline, glyphs);
    // A glyph may reach past its cell, to the left of the first one or above
    // the line: the change covers its ink too.
    return fromQt(cells | metrics.boundingRect(glyphs).translated(baseline));
}

void QtImage::repaint(const Rect& area)
{
    // The canvas covers the control from its first request on, so Qt need not
    // paint the window behind it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    update(toQt(area));
}

bool QtImage::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate)
        owner.holdLost();
    return QWidget::event(event);
}

void QtImage::paintEvent(QPaintEvent* event)
{
    if (!owner.hasCanvas())
        return;
    // One to one at the top-left corner: only the exposed part is copied.
    Canvas& canvas = owner.canvas();
    const QRect exposed = event->rect();
    QPainter(this).drawImage(exposed, imageOf(canvas), exposed);
    canvas.markPainted();
}

void QtImage::mousePressEvent(QMouseEvent* event)
{
    // Qt keeps sending this control the pointer's events from the first press
    // until every button is up; the control notes which press began that hold.
    if (const auto button = buttonOf(*event))
        owner.pressed(*button, shiftOf(*event), positionOf(*event));
}

void QtImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void QtImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (const auto button = buttonOf(*event))
        owner.released(*button, shiftOf(*event), positionOf(*event), event->buttons() != Qt::NoButton);
}
