#pragma once

#include "canvas.h"

#include <QImage>

// A canvas's pixels seen as a QImage, without a copy: the canvas's layout is
// Qt's RGB32. The image is valid while the canvas keeps its size.
inline QImage imageOf(const Canvas& canvas)
{
    const Size size = canvas.size();
    return QImage(reinterpret_cast<const uchar*>(canvas.pixels()), size.width, size.height,
                  static_cast<qsizetype>(size.width) * 4, QImage::Format_RGB32);
}

// The same for drawing into `pixels`.
inline QImage writableImageOf(std::uint32_t* pixels, Size size)
{
    return QImage(reinterpret_cast<uchar*>(pixels), size.width, size.height, static_cast<qsizetype>(size.width) * 4,
                  QImage::Format_RGB32);
}
