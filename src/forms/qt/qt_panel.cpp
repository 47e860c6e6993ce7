/*
 * Shows a raised, centred caption that acts as a button, handing presses and releases of known
 * mouse buttons to its ClickablePanel.
 */
#include "clickable_panel.h"
#include "qt_controls.h"

QtPanel::QtPanel(QWidget* parent, ClickablePanel& panel, const std::string& caption)
    : QtControl(toQt(caption), parent), owner(panel)
{
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setBackgroundRole(QPalette::Button);
    // The Button role set above fills the label's background only while auto-fill is on.
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

void QtPanel::mousePressEvent(QMouseEvent* event)
{
    if (const auto button = buttonOf(*event))
        owner.pressed(*button);
}

void QtPanel::mouseDoubleClickEvent(QMouseEvent*)
{
    // Not a press: its release must not click again.
}

void QtPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (const auto button = buttonOf(*event))
        owner.released(*button, positionOf(*event));
}
