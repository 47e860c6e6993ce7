#include "edit_box.h"

EditBox::EditBox(QWidget* parent, const QRect& geometry, const QString& text) : QLineEdit(text, parent)
{
    setGeometry(geometry);
    // The initial text names what belongs in the box; a screen reader keeps
    // saying it after the user has typed over it.
    setAccessibleName(text);
}

QColor EditBox::color() const
{
    return palette().color(QPalette::Base);
}

void EditBox::setColor(const QColor& color)
{
    QPalette colored = palette();
    colored.setColor(QPalette::Base, color);
    setPalette(colored);
}
