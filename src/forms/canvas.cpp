#include "canvas.h"

#include "colors.h"
#include "line_raster.h"
#include "scaling.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include <algorithm>

namespace {

// The opaque 32-bit format that X11 and the off-screen platform draw with, so
// the repaint copies pixels without converting them.
constexpr QImage::Format surfaceFormat = QImage::Format_RGB32;

QImage whiteSurface(QSize size)
{
    QImage image(size, surfaceFormat);
    image.fill(clWhite);
    return image;
}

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

// The rectangle with corners `a` and `b`, cut to `clip`: it holds every pixel
// of the segment between them that lies inside `clip`. Coordinates anywhere in
// the int range.
QRect spannedWithin(QPoint a, QPoint b, const QRect& clip)
{
    const auto [left, right] = std::minmax({a.x(), b.x()});
    const auto [top, bottom] = std::minmax({a.y(), b.y()});
    return QRect(QPoint(std::max(left, clip.left()), std::max(top, clip.top())),
                 QPoint(std::min(right, clip.right()), std::min(bottom, clip.bottom())));
}

// QRect::contains without the library call, which costs more than a short
// line: this runs for every line drawn. False when `outer` is empty.
bool covers(const QRect& outer, const QRect& inner)
{
    return inner.left() >= outer.left() && inner.right() <= outer.right() && inner.top() >= outer.top() &&
           inner.bottom() <= outer.bottom();
}

} // namespace

Canvas::Canvas(QWidget& control, QSize size, int pixelsPerInch)
    : owner(control), surface(whiteSurface(size)), bounds(surface.rect()), font(surfaceFont(pixelsPerInch))
{
    // The whole control shows the new white surface, not only what is drawn on it.
    requestRepaint(bounds);
}

void Canvas::paintSegment(QPoint from, QPoint to)
{
    const BresenhamLine line(from, to);
    const BresenhamLine::StepRange inside = line.stepsInside(bounds);
    if (inside.first >= inside.end)
        return;
    if (from.y() == to.y()) {
        // A row, as clearing draws them: one fill from its first pixel to its last.
        const auto [left, right] =
            std::minmax({line.pixelAt(inside.first).x(), line.pixelAt(inside.end - 1).x()});
        QRgb* const row = reinterpret_cast<QRgb*>(surface.scanLine(to.y()));
        std::fill(row + left, row + right + 1, penPixel);
    } else {
        // One look-up of the pixels for the whole line; each costs a detach check.
        uchar* const pixels = surface.bits();
        const qsizetype stride = surface.bytesPerLine();
        line.forEachPixel(inside, [&](QPoint pixel) {
            reinterpret_cast<QRgb*>(pixels + pixel.y() * stride)[pixel.x()] = penPixel;
        });
    }
    requestRepaint(spannedWithin(from, to, bounds));
}

void Canvas::textOut(int x, int y, const QString& text)
{
    if (surface.isNull())
        return;
    const QFontMetrics metrics(font);
    const QRect cells(x, y, metrics.horizontalAdvance(text), metrics.height());
    QPainter painter(&surface);
    painter.fillRect(cells, clWhite);
    painter.setFont(font);
    painter.setPen(owner.palette().color(QPalette::WindowText));
    const QPoint baseline(x, y + metrics.ascent());
    painter.drawText(baseline, text);
    // A glyph may reach past its cell, to the left of the first one or below
    // the line: the repaint covers its ink too.
    requestRepaint((cells | metrics.boundingRect(text).translated(baseline)) & bounds);
}

void Canvas::resize(QSize size)
{
    if (size == surface.size())
        return;
    QImage grown = whiteSurface(size);
    QPainter(&grown).drawImage(0, 0, surface);
    surface = std::move(grown);
    bounds = surface.rect();
    requestRepaint(bounds);
}

void Canvas::requestRepaint(const QRect& changed)
{
    if (changed.isEmpty() || covers(unpainted, changed))
        return;
    unpainted |= changed;
    owner.update(unpainted);
}
