#include "clickable_panel.h"

#include "handler_guard.h"

#include <QMouseEvent>

#include <utility>

ClickablePanel::ClickablePanel(QWidget* parent, const QRect& geometry, const QString& caption) : QLabel(caption, parent)
{
    setGeometry(geometry);
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

void ClickablePanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        leftPressed = true;
}

void ClickablePanel::mouseDoubleClickEvent(QMouseEvent*)
{
    // Not a press: its release must not click again.
}

void ClickablePanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !std::exchange(leftPressed, false))
        return;
    if (rect().contains(event->position().toPoint()))
        runHandler(onClick);
}
