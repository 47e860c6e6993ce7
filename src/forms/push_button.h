#pragma once

#include <QPushButton>

#include <functional>

// A push button. A click, or Enter or Space while it has the focus, runs
// onClick.
class PushButton : public QPushButton {
public:
    PushButton(QWidget* parent, const QRect& geometry, const QString& caption);

    std::function<void()> onClick;
};
