#pragma once

#include "clickable_panel.h"
#include "edit_box.h"
#include "form.h"
#include "image_control.h"
#include "push_button.h"
#include "qt_widgets.h"

#include <QtTest>

// A small window of one control of each kind, on the Qt front end, at the
// layout's own scale (text 16 high at 120 pixels per inch: no scaling).
class TestWindow : public Form {
public:
    TestWindow() : Form({.caption = "test", .frame = {100, 100, 400, 300}}) {}

    QtWindow& qt() const { return windowOf(*this); }
    // Shows it and waits until it is active.
    bool open()
    {
        show();
        return QTest::qWaitForWindowActive(&qt());
    }
};

// Where `at`, in `control`'s own pixels, lies in its window.
inline QPoint inWindow(const Control& control, QPoint at)
{
    QWidget* widget = widgetOf(control);
    return widget->mapTo(widget->window(), at);
}

inline QWindow* windowHandleOf(const Control& control)
{
    return widgetOf(control)->window()->windowHandle();
}
