#pragma once

#include <QLineEdit>

// A single-line edit box. Entering it by Tab or Shift+Tab selects its whole
// text, entering it by a click does not; Enter in it presses nothing. Its
// initial text is also its accessible name, which typing does not change.
class EditBox : public QLineEdit {
public:
    EditBox(QWidget* parent, const QRect& geometry, const QString& text);

    QColor color() const;
    void setColor(const QColor& color); // the background behind the text
};
