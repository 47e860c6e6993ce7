#pragma once

#include <QImage>
#include <QScreen>
#include <QWidget>

// What the screen shows of `control`: its part of its window's pixels as last
// painted, not a fresh rendering of the control.
inline QImage onScreen(const QWidget& control)
{
    const QWidget& window = *control.window();
    const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
    return shown.copy(QRect(control.mapTo(&window, QPoint()), control.size())).convertToFormat(QImage::Format_RGB32);
}
