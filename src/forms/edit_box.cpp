#include "edit_box.h"

EditBox::EditBox(QWidget* parent, const QRect& geometry, const QString& text) : QLineEdit(text, parent)
{
    setGeometry(geometry);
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
