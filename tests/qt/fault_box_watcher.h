#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <vector>

// Closes every modal message box as soon as its loop runs, with OK, and keeps
// what each one showed; so a test can raise the fault box without a person.
class FaultBoxWatcher {
public:
    struct Seen {
        QString caption;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        bool otherWindowsDisabled; // no other top-level window was enabled
    };

    FaultBoxWatcher()
    {
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [this] { acceptOpenBox(); });
        poll.start();
    }

    std::vector<Seen> boxes;

private:
    void acceptOpenBox()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        bool othersDisabled = true;
        for (const QWidget* window : QApplication::topLevelWidgets())
            othersDisabled = othersDisabled && (window == box || !window->isEnabled());
        boxes.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(), othersDisabled});
        box->button(QMessageBox::Ok)->click();
    }

    QTimer poll;
};
