/*
 * Backs a one-line text field with QLineEdit and hands alert changes to the accessibility helpers.
 */
#include "qt_accessibility.h"
#include "qt_controls.h"

#include <QPalette>

QtEditBox::QtEditBox(QWidget* parent, const std::string& text) : QtControl(toQt(text), parent) {}

std::string QtEditBox::text() const
{
    // The qualified name matters: a plain text() would call this method again, without end.
    return QLineEdit::text().toStdString();
}

void QtEditBox::setText(const std::string& text)
{
    QLineEdit::setText(toQt(text));
    announceAlert(*this);
}

void QtEditBox::setColor(Color color)
{
    QPalette colored = palette();
    colored.setColor(QPalette::Base, toQt(color));
    setPalette(colored);
}

void QtEditBox::setAlert(bool alert)
{
    exposeAsAlert(*this, alert);
}
