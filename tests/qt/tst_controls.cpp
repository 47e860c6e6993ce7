// The controls of the Qt front end, driven through the window as the
// platform delivers input: presses go to the control under the pointer and
// the control that took a press keeps the pointer until release.
#include "mouse_call.h"
#include "test_window.h"

#include <QLineEdit>

#include <memory>

namespace {

// Mouse input to `control` at `at` in its own coordinates, through its window.
void press(const Control& control, Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers shift = {})
{
    // The event goes to the window handle, not to the widget, so the point must be in window
    // coordinates and Qt's own dispatch picks the receiving widget. Sent straight to the widget,
    // it would bypass the routing these tests are about.
    QTest::mousePress(windowHandleOf(control), button, shift, inWindow(control, at));
}
void release(const Control& control, Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers shift = {})
{
    // `at` may lie outside the control, even with negative coordinates; it still counts from the
    // control's top-left corner. For the image at (150, 20), a release at (-100, 30) lands at
    // window point (50, 50), over the button.
    QTest::mouseRelease(windowHandleOf(control), button, shift, inWindow(control, at));
}

// Gives a window point, ready for the QTest calls on a window handle. Passing it to press() or
// release() would add the control's offset a second time.
QPoint centreOf(const Control& control)
{
    return inWindow(control, {control.width() / 2, control.height() / 2});
}

} // namespace

// addColumn and QFETCH carry values through Qt's meta-type system, which these declarations serve.
// The macro specialises a Qt template, so it has to stay outside the unnamed namespace above.
Q_DECLARE_METATYPE(Qt::MouseButton)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)
Q_DECLARE_METATYPE(MouseButton)
Q_DECLARE_METATYPE(ShiftState)

class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // QtTest pairs a slot with the one of the same name ending in _data: that one fills the table,
    // then the test runs once per row, with init() and cleanup() around each run.
    void panelClicksOnLeftPressReleasedInside_data();
    void panelClicksOnLeftPressReleasedInside();
    void panelNeverTakesFocus();

    void imageReportsEveryButtonFromPressToRelease_data();
    void imageReportsEveryButtonFromPressToRelease();
    void imageDoubleClickDeliversItsSecondPress();
    void imageReleaseOfALostHoldComesAtMinusOne_data();
    void imageReleaseOfALostHoldComesAtMinusOne();
    void hiddenImageGetsNoMouseInput();

    void focusedButtonIsPressedByKey_data();
    void focusedButtonIsPressedByKey();

    void editBoxSelectsAllWhenEnteredByTab_data();
    void editBoxSelectsAllWhenEnteredByTab();
    void editBoxClickedIntoSelectsNothing();

private:
    std::unique_ptr<TestWindow> window;
    ImageControl* image = nullptr;
    ClickablePanel* panel = nullptr;
    PushButton* button = nullptr;
    EditBox* edit = nullptr;
    // Counted by the panel and the button alike, so a test that reads it should drive just one of
    // the two.
    int clicks = 0;
    // Calls in order of arrival, with positions in the image's own coordinates.
    QList<MouseCall> downs, ups;
};

// Builds a new window for every test and data row, so focus, visibility and texts changed by one
// cannot leak into the next. The rectangles matter: the expected values in the tables below are
// worked out from them.
void ControlsTest::init()
{
    window = std::make_unique<TestWindow>();
    image = window->add<ImageControl>(Rect{150, 20, 200, 150});
    panel = window->add<ClickablePanel>(Rect{10, 10, 100, 20}, "panel");
    button = window->add<PushButton>(Rect{10, 40, 60, 25}, "button");
    edit = window->add<EditBox>(Rect{10, 80, 100, 24}, "some text");
    clicks = 0;
    downs.clear();
    ups.clear();
    panel->onClick = [this] { ++clicks; };
    button->onClick = [this] { ++clicks; };
    image->onMouseDown = [this](MouseButton b, ShiftState s, int x, int y) { downs.append({b, s, {x, y}}); };
    image->onMouseUp = [this](MouseButton b, ShiftState s, int x, int y) { ups.append({b, s, {x, y}}); };
    // A failed check here makes QtTest skip the test function, so no test runs against a window
    // that did not open.
    QVERIFY(window->open());
}

void ControlsTest::cleanup()
{
    window.reset();
}

// The panel is 100 by 20, so its own points run from (0, 0) to (99, 19).
void ControlsTest::panelClicksOnLeftPressReleasedInside_data()
{
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("expectedClicks");

    QTest::newRow("left press and release inside") << Qt::LeftButton << QPoint(50, 10) << QPoint(50, 10) << 1;
    QTest::newRow("released at another spot inside") << Qt::LeftButton << QPoint(5, 5) << QPoint(95, 15) << 1;
    QTest::newRow("released outside the panel") << Qt::LeftButton << QPoint(50, 10) << QPoint(50, 60) << 0;
    // x = 100 is the first column outside the panel, while the row above it with x = 95 still
    // counts as inside.
    QTest::newRow("released just past the right edge") << Qt::LeftButton << QPoint(50, 10) << QPoint(100, 10) << 0;
    QTest::newRow("right button") << Qt::RightButton << QPoint(50, 10) << QPoint(50, 10) << 0;
    QTest::newRow("middle button") << Qt::MiddleButton << QPoint(50, 10) << QPoint(50, 10) << 0;
}

void ControlsTest::panelClicksOnLeftPressReleasedInside()
{
    QFETCH(Qt::MouseButton, mouseButton);
    QFETCH(QPoint, pressAt);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, expectedClicks);

    press(*panel, mouseButton, pressAt);
    release(*panel, mouseButton, releaseAt);

    QCOMPARE(clicks, expectedClicks);
}

// The button is given the focus first; without a known holder, a panel that took the focus and one
// that left it alone could not be told apart.
void ControlsTest::panelNeverTakesFocus()
{
    widgetOf(*button)->setFocus();
    QTest::mouseClick(windowHandleOf(*panel), Qt::LeftButton, {}, centreOf(*panel));
    QCOMPARE(clicks, 1);
    QCOMPARE(QApplication::focusWidget(), widgetOf(*button));

    // The second press of a double click is no new press.
    clicks = 0;
    // A double click brings two presses and two releases, yet the panel must report one click. The
    // image behaves differently, see imageDoubleClickDeliversItsSecondPress().
    QTest::mouseDClick(windowHandleOf(*panel), Qt::LeftButton, {}, centreOf(*panel));
    QCOMPARE(clicks, 1);
}

void ControlsTest::imageReportsEveryButtonFromPressToRelease_data()
{
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::addColumn<Qt::KeyboardModifiers>("keys");
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<MouseButton>("reported");
    QTest::addColumn<ShiftState>("shift");

    QTest::newRow("left, released where pressed") << Qt::LeftButton << Qt::KeyboardModifiers() << QPoint(10, 20)
                                                  << QPoint(10, 20) << MouseButton::Left << ShiftState{};
    // The image is 200 by 150, so this drags from its first pixel to its last, (199, 149).
    QTest::newRow("right with shift") << Qt::RightButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << QPoint(0, 0)
                                      << QPoint(199, 149) << MouseButton::Right << ShiftState{.shift = true};
    QTest::newRow("middle with control and alt")
        << Qt::MiddleButton << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier) << QPoint(100, 75)
        << QPoint(100, 75) << MouseButton::Middle << ShiftState{.control = true, .alt = true};
    QTest::newRow("left released left of and above it") << Qt::LeftButton << Qt::KeyboardModifiers() << QPoint(5, 5)
                                                        << QPoint(-140, -10) << MouseButton::Left << ShiftState{};
    QTest::newRow("right released over another control") << Qt::RightButton << Qt::KeyboardModifiers()
                                                         << QPoint(5, 5) << QPoint(-100, 30) << MouseButton::Right
                                                         << ShiftState{};
    QTest::newRow("middle released below it") << Qt::MiddleButton << Qt::KeyboardModifiers() << QPoint(5, 5)
                                              << QPoint(5, 170) << MouseButton::Middle << ShiftState{};
}

// The release is expected at its true offset from the image, neither clipped to its edges nor
// handed to the control underneath. Comparing whole lists also fails the test if a call comes
// twice.
void ControlsTest::imageReportsEveryButtonFromPressToRelease()
{
    QFETCH(Qt::MouseButton, mouseButton);
    QFETCH(Qt::KeyboardModifiers, keys);
    QFETCH(QPoint, pressAt);
    QFETCH(QPoint, releaseAt);
    QFETCH(MouseButton, reported);
    QFETCH(ShiftState, shift);

    press(*image, mouseButton, pressAt, keys);
    release(*image, mouseButton, releaseAt, keys);

    QCOMPARE(downs, (QList<MouseCall>{{reported, shift, {pressAt.x(), pressAt.y()}}}));
    QCOMPARE(ups, (QList<MouseCall>{{reported, shift, {releaseAt.x(), releaseAt.y()}}}));
}

// Both presses of a double click reach the handlers as ordinary calls at the same point, so
// someone clicking fast loses none.
void ControlsTest::imageDoubleClickDeliversItsSecondPress()
{
    const QPoint at(30, 40);
    QTest::mouseDClick(windowHandleOf(*image), Qt::LeftButton, {}, inWindow(*image, at));

    const MouseCall call{MouseButton::Left, {}, {at.x(), at.y()}};
    QCOMPARE(downs, (QList<MouseCall>{call, call}));
    QCOMPARE(ups, (QList<MouseCall>{call, call}));
}

void ControlsTest::imageReleaseOfALostHoldComesAtMinusOne_data()
{
    QTest::addColumn<bool>("byHiding"); // else another window is activated

    QTest::newRow("another window activated") << false;
    QTest::newRow("control hidden") << true;
}

// When the image loses the pointer in the middle of a press, its handler still gets an up call, so
// downs and ups stay paired. The position (-1, -1) stands in for a pointer position that is not
// known.
void ControlsTest::imageReleaseOfALostHoldComesAtMinusOne()
{
    QFETCH(bool, byHiding);
    // Without a parent this is a top-level window of its own, able to take activation away from
    // the one under test.
    QWidget other;

    press(*image, Qt::LeftButton, {10, 10});
    if (byHiding) {
        // No events are processed between this and the comparison below, so the up call has to
        // arrive before hide() returns.
        image->hide();
    } else {
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
    }
    QCOMPARE(ups, (QList<MouseCall>{{MouseButton::Left, {}, {-1, -1}}}));

    // The real release that follows was already answered.
    QTest::mouseRelease(windowHandleOf(*image), Qt::LeftButton, {}, centreOf(*image));
    // Still one entry: answering the late release as well would give the handler two ups for one
    // down.
    QCOMPARE(ups.size(), 1);
}

void ControlsTest::hiddenImageGetsNoMouseInput()
{
    image->hide();
    // The point is where the image stood before it was hidden, so the click does fall on its old
    // area.
    QTest::mouseClick(windowHandleOf(*image), Qt::LeftButton, {}, centreOf(*image));
    QVERIFY(downs.isEmpty());
    QVERIFY(ups.isEmpty());
}

void ControlsTest::focusedButtonIsPressedByKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expectedClicks");

    // Qt has separate codes for the main Enter key and the one on the keypad, so both need a row.
    QTest::newRow("Enter") << int(Qt::Key_Return) << 1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << 1;
    QTest::newRow("Space") << int(Qt::Key_Space) << 1;
    QTest::newRow("a letter") << int(Qt::Key_A) << 0;
}

// The key goes to the window, which passes it to the focus widget; that is why the button must
// hold the focus first.
void ControlsTest::focusedButtonIsPressedByKey()
{
    QFETCH(int, key);
    QFETCH(int, expectedClicks);

    widgetOf(*button)->setFocus();
    QTest::keyClick(windowHandleOf(*button), Qt::Key(key));

    QCOMPARE(clicks, expectedClicks);
}

void ControlsTest::editBoxSelectsAllWhenEnteredByTab_data()
{
    QTest::addColumn<bool>("backwards");

    QTest::newRow("Tab") << false;
    QTest::newRow("Shift+Tab") << true;
}

// With two controls in the chain, the edit box is both the next and the previous one from the
// button, so a single check serves both directions. Qt names Shift+Tab Key_Backtab, sent together
// with the Shift modifier.
void ControlsTest::editBoxSelectsAllWhenEnteredByTab()
{
    QFETCH(bool, backwards);

    // The focus chain runs button -> edit -> button here, both ways.
    window->setTabOrder({button, edit});
    widgetOf(*button)->setFocus();
    QTest::keyClick(widgetOf(*button), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                    backwards ? Qt::ShiftModifier : Qt::NoModifier);

    auto* box = static_cast<QLineEdit*>(widgetOf(*edit));
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->selectedText(), QStringLiteral("some text"));
}

// The counterpart of the Tab test: focus gained by a click must leave the text unselected,
// although the box does take the focus.
void ControlsTest::editBoxClickedIntoSelectsNothing()
{
    widgetOf(*button)->setFocus();
    QTest::mouseClick(windowHandleOf(*edit), Qt::LeftButton, {}, centreOf(*edit));

    auto* box = static_cast<QLineEdit*>(widgetOf(*edit));
    QCOMPARE(QApplication::focusWidget(), box);
    QVERIFY(!box->hasSelectedText());
}

QTEST_MAIN(ControlsTest)
#include "tst_controls.moc"
