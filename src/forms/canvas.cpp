#include "canvas.h"

#include "colors.h"
#include "line_raster.h"
#include "scaling.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QWidget>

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

} // namespace

Canvas::Canvas(QWidget& control, QSize size, int pixelsPerInch)
    : owner(control), surface(whiteSurface(size)), font(surfaceFont(pixelsPerInch))
{
}

void Canvas::lineTo(int x, int y)
{
    const BresenhamLine line(penPosition, {x, y});
    const BresenhamLine::StepRange inside = line.stepsInside(surface.rect());
    const QRgb color = pen.rgb();
    if (inside.first < inside.end) {
        // One look-up of the pixels for the whole line; each costs a detach check.
        uchar* const pixels = surface.bits();
        const qsizetype stride = surface.bytesPerLine();
        line.forEachPixel(inside, [&](QPoint pixel) {
            reinterpret_cast<QRgb*>(pixels + pixel.y() * stride)[pixel.x()] = color;
        });
    }
    penPosition = {x, y};
    owner.update();
}

void Canvas::textOut(int x, int y, const QString& text)
{
    if (surface.isNull())
        return;
    const QFontMetrics metrics(font);
    QPainter painter(&surface);
    painter.fillRect(x, y, metrics.horizontalAdvance(text), metrics.height(), clWhite);
    painter.setFont(font);
    painter.setPen(owner.palette().color(QPalette::WindowText));
    painter.drawText(x, y + metrics.ascent(), text);
    owner.update();
}

void Canvas::resize(QSize size)
{
    if (size == surface.size())
        return;
    QImage grown = whiteSurface(size);
    QPainter(&grown).drawImage(0, 0, surface);
    surface = std::move(grown);
}
