#include "edit_box.h"

#include "form.h"

EditBox::EditBox(Form& form, const Rect& geometry, const std::string& text)
    : Control(form, form.window().createEditBox(*this, text), geometry)
{
    // The initial text names what belongs in the box; a screen reader keeps
    // saying it after the user has typed over it.
    setAccessibleName(text);
}

void EditBox::setColor(Color color)
{
    background = color;
    peer().setColor(color);
}

void EditBox::setAlert(bool announced)
{
    alert = announced;
    peer().setAlert(announced);
}
