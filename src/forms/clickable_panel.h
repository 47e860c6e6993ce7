#pragma once

#include <QLabel>

#include <functional>

// A raised panel with a centred caption. It never takes the focus. onClick
// runs when the left button, pressed on the panel, is released inside it; the
// second press of a double click does not count as a press.
class ClickablePanel : public QLabel {
public:
    ClickablePanel(QWidget* parent, const QRect& geometry, const QString& caption);

    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool leftPressed = false; // a left press on the panel waits for its release
};
