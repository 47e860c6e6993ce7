#include "fault_box.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace {

// Disables every enabled top-level window but `except` for its lifetime;
// afterwards the window that was active is active again, with its focus.
class OtherWindowsDisabled {
public:
    explicit OtherWindowsDisabled(const QWidget& except)
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != &except && window->isEnabled()) {
                disabled.emplace_back(window);
                window->setEnabled(false);
            }
        }
    }
    ~OtherWindowsDisabled()
    {
        for (const QPointer<QWidget>& window : disabled) {
            if (window)
                window->setEnabled(true);
        }
        if (active)
            active->activateWindow();
        if (focus)
            focus->setFocus(Qt::OtherFocusReason);
    }
    OtherWindowsDisabled(const OtherWindowsDisabled&) = delete;
    OtherWindowsDisabled& operator=(const OtherWindowsDisabled&) = delete;

private:
    // The box has no parent window, so nothing else hands activation back;
    // and disabling a window takes the focus from its controls.
    QPointer<QWidget> active = QApplication::activeWindow();
    QPointer<QWidget> focus = QApplication::focusWidget();
    std::vector<QPointer<QWidget>> disabled;
};

} // namespace

QString applicationTitle(const QString& executablePath)
{
    const QString name = QFileInfo(executablePath).fileName();
    const QString stem = name.left(name.indexOf(u'.'));
    return stem.left(1) + stem.mid(1).toLower();
}

QString faultBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void showFaultBox(const QString& message)
{
    // No parent: disabling the program's windows would disable a child box too.
    QMessageBox box(QMessageBox::Critical, applicationTitle(QCoreApplication::applicationFilePath()),
                    faultBoxText(message), QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    const OtherWindowsDisabled disabled(box);
    box.exec();
}
