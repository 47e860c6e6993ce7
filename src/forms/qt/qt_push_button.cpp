#include "push_button.h"
#include "qt_controls.h"

QtPushButton::QtPushButton(QWidget* parent, PushButton& owner, const std::string& caption)
    : QtControl(toQt(caption), parent)
{
    // Outside a dialog Qt presses a focused button on Space only; auto-default
    // makes Enter press it too.
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this, [&owner] { owner.clicked(); });
}
