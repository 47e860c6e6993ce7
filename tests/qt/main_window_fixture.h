#pragma once

#include "Unit1.h"
#include "main_window_controls.h"
#include "qt_canvas_image.h"
#include "qt_widgets.h"

#include <QLineEdit>
#include <QtTest>

#include <array>
#include <memory>
#include <optional>

// A fresh main window per test, shown and active, at its layout's own scale,
// attached as the window the model reads, as the program's main block does.
class MainWindowFixture {
public:
    bool open()
    {
        form = std::make_unique<TForm1>();
        Form1 = form.get();
        modelInputs.emplace(*form);
        form->show();
        return QTest::qWaitForWindowActive(&window());
    }
    void close()
    {
        modelInputs.reset();
        Form1 = nullptr;
        form.reset();
    }

    // The Qt widget of the main window's control with this name.
    QWidget* control(const QString& name) const
    {
        return widgetOf(mainWindowControl(*form, name.toStdString()));
    }
    static QLineEdit* lineEdit(const EditBox* box) { return static_cast<QLineEdit*>(widgetOf(*box)); }
    // Edit1 to Edit7, in order.
    std::array<EditBox*, 7> inputs() const
    {
        return {form->Edit1, form->Edit2, form->Edit3, form->Edit4, form->Edit5, form->Edit6, form->Edit7};
    }
    // The input box numbered `box`, 1 for Edit1 to 7 for Edit7.
    EditBox* input(int box) const { return inputs().at(static_cast<std::size_t>(box - 1)); }

    // Types the seven inputs, Edit1 to Edit7, as a user would replace them.
    void type(const QStringList& texts) const
    {
        for (int box = 0; box < 7; ++box) {
            QLineEdit* input = lineEdit(this->input(box + 1));
            input->selectAll();
            QTest::keyClicks(input, texts[box]);
        }
    }
    // The three preset panels, clicked in turn.
    void presets() const
    {
        click(form->Panel1);
        click(form->Panel2);
        click(form->Panel3);
    }
    void grafico() const { click(form->Button1); }

    // Mouse and keys as the platform delivers them, to whatever control is
    // under the pointer or has the focus.
    void click(const Control* control, QPoint at = {}) const { click(widgetOf(*control), at); }
    void click(QWidget* control, QPoint at = {}) const
    {
        QTest::mouseClick(windowHandle(), Qt::LeftButton, {}, windowPoint(control, at, true));
    }
    void key(Qt::Key key, Qt::KeyboardModifiers shift = {}) const { QTest::keyClick(windowHandle(), key, shift); }
    QPoint windowPoint(const Control* control, QPoint at) const { return windowPoint(widgetOf(*control), at); }
    QPoint windowPoint(QWidget* control, QPoint at, bool centreWhenNull = false) const
    {
        return control->mapTo(&window(), centreWhenNull && at.isNull() ? control->rect().center() : at);
    }
    QtWindow& window() const { return windowOf(*form); }
    QWindow* windowHandle() const { return window().windowHandle(); }
    // The plot area's picture, as Qt sees it.
    QImage picture() const { return imageOf(form->Image1->canvas()); }

    std::unique_ptr<TForm1> form;
    std::optional<InputWindowAttachment> modelInputs; // while the form is open
};
