// The fault box of the Qt front end: a fault escaping a handler shows it,
// modal over every window, and the program goes on after it.
#include "fault_box_watcher.h"
#include "faults.h"
#include "raising_handler.h"
#include "test_window.h"

#include <QLineEdit>

namespace {

void raiseFault(bool overflow)
{
    if (overflow)
        throw EOverflow();
    throw EInvalidOp();
}

} // namespace

class FaultBoxTest : public QObject {
    Q_OBJECT

private slots:
    void faultFromAHandlerShowsTheBoxAndTheProgramGoesOn_data();
    void faultFromAHandlerShowsTheBoxAndTheProgramGoesOn();
    void focusGoesBackToTheControlThatHadIt();
    void aWindowDisabledBeforeStaysDisabled();
    void everyKindOfHandlerIsGuarded_data();
    void everyKindOfHandlerIsGuarded();
};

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

    TestWindow window;
    auto* button = window.add<PushButton>(Rect{10, 10, 80, 25}, "go");
    int started = 0, finished = 0;
    button->onClick = [&] {
        ++started;
        raiseFault(overflow);
        ++finished;
    };
    QVERIFY(window.open());
    widgetOf(*button)->setFocus();
    FaultBoxWatcher watcher;

    QTest::keyClick(widgetOf(*button), Qt::Key_Space);

    QCOMPARE(watcher.boxes.size(), 1u);
    const FaultBoxWatcher::Seen& box = watcher.boxes.front();
    QCOMPARE(box.text, text);
    QCOMPARE(box.caption, QStringLiteral("tst_fault_box"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(box.otherWindowsDisabled);
    // The rest of the handler was skipped; the window is back as it was.
    QCOMPARE(started, 1);
    QCOMPARE(finished, 0);
    QVERIFY(window.qt().isEnabled());
    QVERIFY(QTest::qWaitForWindowActive(&window.qt()));
    QCOMPARE(QApplication::focusWidget(), widgetOf(*button));

    // The program goes on: the next press runs the handler again.
    QTest::keyClick(widgetOf(*button), Qt::Key_Space);
    QCOMPARE(started, 2);
    QCOMPARE(watcher.boxes.size(), 2u);
}

// Reactivated, a window would put the focus on the first control of its Tab
// order; the box hands it back to the control that had it.
void FaultBoxTest::focusGoesBackToTheControlThatHadIt()
{
    TestWindow window;
    auto* edit = window.add<EditBox>(Rect{10, 40, 80, 24}, "box");
    auto* button = window.add<PushButton>(Rect{10, 10, 80, 25}, "go");
    button->onClick = [] { throw EOverflow(); };
    window.setTabOrder({edit, button});
    QVERIFY(window.open());
    widgetOf(*button)->setFocus();
    FaultBoxWatcher watcher;

    QTest::keyClick(widgetOf(*button), Qt::Key_Space);

    QCOMPARE(watcher.boxes.size(), 1u);
    QVERIFY(QTest::qWaitForWindowActive(&window.qt()));
    QCOMPARE(QApplication::focusWidget(), widgetOf(*button));
}

// Only the windows that the box disabled come back enabled after it.
void FaultBoxTest::aWindowDisabledBeforeStaysDisabled()
{
    TestWindow window, other;
    auto* button = window.add<PushButton>(Rect{10, 10, 80, 25}, "go");
    button->onClick = [] { throw EOverflow(); };
    other.show();
    other.qt().setEnabled(false);
    QVERIFY(window.open());
    widgetOf(*button)->setFocus();
    FaultBoxWatcher watcher;

    QTest::keyClick(widgetOf(*button), Qt::Key_Space);

    QCOMPARE(watcher.boxes.size(), 1u);
    QVERIFY(watcher.boxes.front().otherWindowsDisabled);
    QVERIFY(window.qt().isEnabled());
    QVERIFY(!other.qt().isEnabled());
}

void FaultBoxTest::everyKindOfHandlerIsGuarded_data()
{
    QTest::addColumn<QString>("handler");

    for (const char* handler : {"ButtonClick", "PanelClick", "ImageMouseDown", "ImageMouseUp"})
        QTest::newRow(handler) << handler;
}

void FaultBoxTest::everyKindOfHandlerIsGuarded()
{
    QFETCH(QString, handler);

    TestWindow window;
    Control* const target = &addRaisingHandler(window, handler.toStdString());
    QVERIFY(window.open());
    FaultBoxWatcher watcher;

    // An exception crossing Qt's event loop would end the test run here.
    QTest::mouseClick(windowHandleOf(*target), Qt::LeftButton, {},
                      inWindow(*target, {target->width() / 2, target->height() / 2}));

    QCOMPARE(watcher.boxes.size(), 1u);
    QCOMPARE(watcher.boxes.front().text, QStringLiteral("Floating point overflow."));
}

QTEST_MAIN(FaultBoxTest)
#include "tst_fault_box.moc"
