#include "push_button.h"

#include "handler_guard.h"

PushButton::PushButton(QWidget* parent, const QRect& geometry, const QString& caption)
    : QPushButton(caption, parent)
{
    setGeometry(geometry);
    // Outside a dialog Qt presses a focused button on Space only; auto-default
    // makes Enter press it too.
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this, [this] { runHandler(onClick); });
}
