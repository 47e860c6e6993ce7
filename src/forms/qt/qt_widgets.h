#pragma once

#include "control.h"
#include "form.h"
#include "qt_window.h"

#include <QWidget>

// The Qt widgets behind the form layer's objects, for the Qt widget tests.

inline QWidget* widgetOf(const Control& control)
{
    return dynamic_cast<QWidget*>(&control.peer());
}

inline QtWindow& windowOf(const Form& form)
{
    return dynamic_cast<QtWindow&>(form.window());
}
