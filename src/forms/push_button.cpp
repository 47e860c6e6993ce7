/*
 * Has the form's window create the button and runs onClick when it is clicked.
 */
#include "push_button.h"

#include "form.h"
#include "handler_guard.h"

PushButton::PushButton(Form& form, const Rect& geometry, const std::string& caption)
    : Control(form, form.window().createPushButton(*this, caption), geometry), text(caption)
{
}

void PushButton::clicked()
{
    // With onClick unset, runHandler returns at once.
    runHandler(onClick);
}
