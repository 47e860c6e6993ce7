/*
 * Converts rectangles, colours, text and mouse input between the form layer's types and Qt's, by
 * value and without shared state.
 */
#pragma once

#include "color.h"
#include "geometry.h"
#include "mouse.h"

#include <QColor>
#include <QMouseEvent>
#include <QRect>
#include <QString>

#include <optional>
#include <string>

// The form layer's values in Qt's types and back.

inline QRect toQt(const Rect& r)
{
    return {r.left, r.top, r.width, r.height};
}
inline Rect fromQt(const QRect& r)
{
    // Size is copied rather than edges because QRect::right() is x + width - 1: for x 10 and width
    // 5 it gives 14, not 15.
    return {r.x(), r.y(), r.width(), r.height()};
}
inline QColor toQt(Color c)
{
    return QColor(c.red(), c.green(), c.blue());
}
inline QString toQt(const std::string& text)
{
    // The bytes are read as UTF-8.
    return QString::fromStdString(text);
}

// The button of a mouse event; none for buttons the program does not know.
inline std::optional<MouseButton> buttonOf(const QMouseEvent& event)
{
    switch (event.button()) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

inline ShiftState shiftOf(const QInputEvent& event)
{
    const Qt::KeyboardModifiers keys = event.modifiers();
    return {keys.testFlag(Qt::ShiftModifier), keys.testFlag(Qt::ControlModifier), keys.testFlag(Qt::AltModifier)};
}

inline Point positionOf(const QMouseEvent& event)
{
    // The position is relative to the receiving widget and may be fractional; toPoint() rounds it,
    // so 10.6 becomes 11.
    const QPoint at = event.position().toPoint();
    return {at.x(), at.y()};
}
