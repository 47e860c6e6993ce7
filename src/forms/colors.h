#pragma once

#include <QColor>

// The named colours the windows are described with.
inline const QColor clBlack{0, 0, 0};
inline const QColor clWhite{255, 255, 255};
inline const QColor clSilver{192, 192, 192};
inline const QColor clRed{255, 0, 0};
