#pragma once

#include "front_end.h"
#include "qt_conversions.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

// The controls of the form layer as Qt widgets, children of their window's
// client area. Each is owned by its control, which deletes it.

// What every control does alike: a Qt widget `W` that is the peer `P`.
template <typename W, typename P>
class QtControl : public W, public P {
public:
    using W::W;

    void setGeometry(const Rect& geometry) override { W::setGeometry(toQt(geometry)); }
    // Also QWidget's own: Qt's show() and hide() come here too.
    void setVisible(bool visible) override { W::setVisible(visible); }
    void setAccessibleName(const std::string& name) override { W::setAccessibleName(toQt(name)); }
    void setAccessibleDescription(const std::string& description) override
    {
        W::setAccessibleDescription(toQt(description));
    }
};

class QtEditBox : public QtControl<QLineEdit, EditBoxPeer> {
public:
    QtEditBox(QWidget* parent, const std::string& text);

    std::string text() const override;
    void setText(const std::string& text) override;
    void setColor(Color color) override;
    void setAlert(bool alert) override;
};

class QtPushButton : public QtControl<QPushButton, PushButtonPeer> {
public:
    QtPushButton(QWidget* parent, PushButton& owner, const std::string& caption);
};

class QtPanel : public QtControl<QLabel, PanelPeer> {
public:
    QtPanel(QWidget* parent, ClickablePanel& owner, const std::string& caption);

    ClickablePanel& panel() const { return owner; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ClickablePanel& owner;
};

class QtImage : public QtControl<QWidget, ImagePeer> {
public:
    QtImage(QWidget* parent, ImageControl& owner);

    Rect drawText(std::uint32_t* pixels, Size size, Point at, const std::string& text) override;
    void repaint(const Rect& area) override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ImageControl& owner;
};
