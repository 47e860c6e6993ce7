// The one place where a fault escaping an event handler ends up: the modal
// fault box, and the program going on after it.
#include "clickable_panel.h"
#include "fault_box.h"
#include "fault_box_watcher.h"
#include "faults.h"
#include "image_control.h"
#include "push_button.h"

#include <QtTest>

#include <memory>

namespace {

// Leaves by an exception on both paths, so the statement after a call is never reached. The
// handler test relies on this: its second counter must stay at zero.
void raiseFault(bool overflow)
{
    if (overflow)
        throw EOverflow();
    throw EInvalidOp();
}

} // namespace

// Qt Test runs each test slot once for every row of the _data slot of the same name, so each row
// gets its own window and its own watcher. The first two pairs check plain functions from text to
// text. The other two press real controls and read what the watcher recorded.
class FaultBoxTest : public QObject {
    Q_OBJECT

private slots:
    void titleIsTheExecutableNameCutAndLowered_data();
    void titleIsTheExecutableNameCutAndLowered();
    void textGainsAFullStopAfterCharactersSortingAfterIt_data();
    void textGainsAFullStopAfterCharactersSortingAfterIt();

    void faultFromAHandlerShowsTheBoxAndTheProgramGoesOn_data();
    void faultFromAHandlerShowsTheBoxAndTheProgramGoesOn();
    void everyKindOfHandlerIsGuarded_data();
    void everyKindOfHandlerIsGuarded();
};

void FaultBoxTest::titleIsTheExecutableNameCutAndLowered_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");

    QTest::newRow("bare name") << "lepravo" << "lepravo";
    QTest::newRow("folder dropped") << "/usr/local/bin/lepravo" << "lepravo";
    // The cut falls at the first dot, so both endings go. A cut at the last dot would leave
    // "lepravo.bin".
    QTest::newRow("cut at the first dot") << "/opt/lepravo.bin.old" << "lepravo";
    QTest::newRow("after the first character lowered") << "LePrAVO.EXE" << "Lepravo";
    QTest::newRow("first character kept as it is") << "lEPRAVO" << "lepravo";
    // The folder has to go before the cut is made: cutting this path at its first dot would leave
    // only "/home/a".
    QTest::newRow("dot in the folder is not a cut") << "/home/a.b/Lepravo" << "Lepravo";
    // Here the first dot is the first character of the name, so nothing stands before it and the
    // title is empty.
    QTest::newRow("name starting with a dot") << "/tmp/.lepravo" << "";
}

void FaultBoxTest::titleIsTheExecutableNameCutAndLowered()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(applicationTitle(path), title);
}

// Only the last character decides. A full stop is added when its code is above that of the dot,
// 46: a slash (47) gains one, while a hyphen (45), a space (32) and the dot itself do not. An
// empty message has no last character and stays empty.
void FaultBoxTest::textGainsAFullStopAfterCharactersSortingAfterIt_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");

    QTest::newRow("letter") << "Floating point overflow" << "Floating point overflow.";
    QTest::newRow("digit") << "error 42" << "error 42.";
    QTest::newRow("slash, just after the dot") << "a/" << "a/.";
    QTest::newRow("dot itself") << "done." << "done.";
    QTest::newRow("hyphen, just before the dot") << "a-" << "a-";
    QTest::newRow("space") << "Floating point overflow " << "Floating point overflow ";
    QTest::newRow("empty") << "" << "";
}

void FaultBoxTest::textGainsAFullStopAfterCharactersSortingAfterIt()
{
    QFETCH(QString, message);
    QFETCH(QString, text);
    QCOMPARE(faultBoxText(message), text);
}

void FaultBoxTest::faultFromAHandlerShowsTheBoxAndTheProgramGoesOn_data()
{
    QTest::addColumn<bool>("overflow"); // else an invalid operation
    QTest::addColumn<QString>("text");

    QTest::newRow("overflow") << true << "Floating point overflow.";
    QTest::newRow("invalid operation") << false << "Invalid floating point operation.";
}

void FaultBoxTest::faultFromAHandlerShowsTheBoxAndTheProgramGoesOn()
{
    QFETCH(bool, overflow);
    QFETCH(QString, text);

    QWidget window;
    auto* button = new PushButton(&window, {10, 10, 80, 25}, QStringLiteral("go"));
    int started = 0, finished = 0;
    button->onClick = [&] {
        ++started;
        raiseFault(overflow);
        ++finished;
    };
    window.show();
    // The focus set below takes effect only in an active window, and the focus check after the box
    // depends on it.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    button->setFocus();
    // The watcher has to exist before the key press: the box is modal, so the press returns only
    // once something has closed it.
    FaultBoxWatcher watcher;

    QTest::keyClick(button, Qt::Key_Space);

    // A failed comparison returns from the test, so the first element is read only when there is
    // one.
    QCOMPARE(watcher.boxes.size(), 1u);
    const FaultBoxWatcher::Seen& box = watcher.boxes.front();
    QCOMPARE(box.text, text);
    // The caption is derived from the name of this test's own executable, so renaming that program
    // changes the expected text.
    QCOMPARE(box.caption, QStringLiteral("tst_fault_box"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(box.otherWindowsDisabled);
    // The rest of the handler was skipped; the window is back as it was.
    QCOMPARE(started, 1);
    QCOMPARE(finished, 0);
    QVERIFY(window.isEnabled());
    // The window system hands activation back in its own time, and no widget has the application's
    // focus until a window is active. The wait must therefore come before the focus check.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), button);

    // The program goes on: the next press runs the handler again.
    QTest::keyClick(button, Qt::Key_Space);
    QCOMPARE(started, 2);
    // The watcher keeps the first box in its list, so the second press brings the count to two.
    QCOMPARE(watcher.boxes.size(), 2u);
}

void FaultBoxTest::everyKindOfHandlerIsGuarded_data()
{
    QTest::addColumn<QString>("control");

    QTest::newRow("button click") << "button";
    QTest::newRow("panel click") << "panel";
    QTest::newRow("image mouse-down") << "image down";
    QTest::newRow("image mouse-up") << "image up";
}

void FaultBoxTest::everyKindOfHandlerIsGuarded()
{
    QFETCH(QString, control);

    QWidget window;
    // Large enough for all three controls: the image reaches to x = 249 and y = 159. The controls
    // do not overlap, so a click at the centre of one cannot land on another.
    window.resize(300, 200);
    auto* button = new PushButton(&window, {10, 10, 80, 25}, QStringLiteral("go"));
    auto* panel = new ClickablePanel(&window, {10, 50, 80, 20}, QStringLiteral("panel"));
    auto* image = new ImageControl(&window, {100, 10, 150, 150});
    const auto raise = [] { throw EOverflow(); };
    const auto raiseOnMouse = [](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { throw EOverflow(); };
    // Two of the four rows use the image, so it is the default target. The final else accepts any
    // remaining name: a new row without a branch of its own would silently repeat the mouse-up
    // case.
    QWidget* target = image;
    if (control == "button") {
        button->onClick = raise;
        target = button;
    } else if (control == "panel") {
        panel->onClick = raise;
        target = panel;
    } else if (control == "image down") {
        image->onMouseDown = raiseOnMouse;
    } else {
        image->onMouseUp = raiseOnMouse;
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    FaultBoxWatcher watcher;

    // An exception crossing Qt's event loop would end the test run here.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, target->geometry().center());

    // A click sends both a press and a release. Only one handler is set in each row, so exactly
    // one box is due.
    QCOMPARE(watcher.boxes.size(), 1u);
    QCOMPARE(watcher.boxes.front().text, QStringLiteral("Floating point overflow."));
}

// Widgets need an application object, which this macro creates before running the tests.
QTEST_MAIN(FaultBoxTest)
#include "tst_fault_box.moc"
