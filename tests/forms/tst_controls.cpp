// The controls of the widget layer, driven through the window as the platform
// delivers input: presses go to the control under the pointer and the control
// that took a press keeps the pointer until release.
#include "clickable_panel.h"
#include "edit_box.h"
#include "image_control.h"
#include "push_button.h"

#include <QLineEdit>
#include <QtTest>

#include <memory>

namespace {

// One call of an image handler, with the position in the image's own coordinates. Comparing whole
// lists of these checks the number of calls too.
struct MouseCall {
    Qt::MouseButton button;
    Qt::KeyboardModifiers shift;
    QPoint at;
    friend bool operator==(const MouseCall&, const MouseCall&) = default;
};

// Mouse input to `control` at `at` in its own coordinates, through its window.
void press(QWidget* control, Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers shift = {})
{
    // The event goes to the native window, not to the control, so Qt itself picks the receiver by
    // position and by who holds the pointer. windowHandle() is null until the window has been
    // shown or otherwise made native.
    QTest::mousePress(control->window()->windowHandle(), button, shift, control->mapTo(control->window(), at));
}
void release(QWidget* control, Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers shift = {})
{
    // `at` may lie outside the control: (50, 60) on the panel at (10, 10) becomes (60, 70) in the
    // window.
    QTest::mouseRelease(control->window()->windowHandle(), button, shift, control->mapTo(control->window(), at));
}

} // namespace

// Lets the data tables below hold these types as columns. The macro specialises a Qt template, so
// it has to stay outside the unnamed namespace.
Q_DECLARE_METATYPE(Qt::MouseButton)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs init() and cleanup() around each row of a data table, not just around each test,
    // so no row sees the clicks or focus of the one before.
    void init();
    void cleanup();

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
    // Owns the controls below as its child widgets; their pointers are valid only between init()
    // and cleanup().
    std::unique_ptr<QWidget> window;
    ImageControl* image = nullptr;
    ClickablePanel* panel = nullptr;
    PushButton* button = nullptr;
    EditBox* edit = nullptr;
    // Counts for the panel and the button together, so a test that reads it should drive just one
    // of them.
    int clicks = 0;
    QList<MouseCall> downs, ups;
};

void ControlsTest::init()
{
    // The places matter to the tests: some release points are chosen to land on a neighbouring
    // control or between two. Creation order also sets the focus chain, in which the edit box
    // follows the button.
    window = std::make_unique<QWidget>();
    window->setGeometry(100, 100, 400, 300);
    image = new ImageControl(window.get(), {150, 20, 200, 150});
    panel = new ClickablePanel(window.get(), {10, 10, 100, 20}, QStringLiteral("panel"));
    button = new PushButton(window.get(), {10, 40, 60, 25}, QStringLiteral("button"));
    edit = new EditBox(window.get(), {10, 80, 100, 24}, QStringLiteral("some text"));
    clicks = 0;
    downs.clear();
    ups.clear();
    panel->onClick = [this] { ++clicks; };
    button->onClick = [this] { ++clicks; };
    image->onMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) { downs.append({b, s, {x, y}}); };
    image->onMouseUp = [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) { ups.append({b, s, {x, y}}); };
    window->show();
    // Key presses and focus checks need an active window, so the tests start only once it is.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void ControlsTest::cleanup()
{
    window.reset();
}

void ControlsTest::panelClicksOnLeftPressReleasedInside_data()
{
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("expectedClicks");

    QTest::newRow("left press and release inside") << Qt::LeftButton << QPoint(50, 10) << QPoint(50, 10) << 1;
    QTest::newRow("released at another spot inside") << Qt::LeftButton << QPoint(5, 5) << QPoint(95, 15) << 1;
    // (60, 70) in the window, the bare strip between the button, which ends at y = 65, and the
    // edit box, which starts at 80.
    QTest::newRow("released outside the panel") << Qt::LeftButton << QPoint(50, 10) << QPoint(50, 60) << 0;
    // The panel is 100 wide, so x = 99 is its last column and 100 the first one outside.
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

    press(panel, mouseButton, pressAt);
    release(panel, mouseButton, releaseAt);

    QCOMPARE(clicks, expectedClicks);
}

void ControlsTest::panelNeverTakesFocus()
{
    // The focus has to be somewhere else first, or the check below could not tell that the panel
    // left it alone. The count of 1 shows that the click did reach the panel.
    button->setFocus();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, panel->geometry().center());
    QCOMPARE(clicks, 1);
    QCOMPARE(QApplication::focusWidget(), button);

    // The second press of a double click is no new press.
    clicks = 0;
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, panel->geometry().center());
    QCOMPARE(clicks, 1);
}

void ControlsTest::imageReportsEveryButtonFromPressToRelease_data()
{
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::addColumn<Qt::KeyboardModifiers>("shift");
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<QPoint>("releaseAt");

    QTest::newRow("left, released where pressed") << Qt::LeftButton << Qt::KeyboardModifiers() << QPoint(10, 20) << QPoint(10, 20);
    // From the first pixel to the last one of the 200 by 150 image.
    QTest::newRow("right with shift") << Qt::RightButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << QPoint(0, 0) << QPoint(199, 149);
    QTest::newRow("middle with control and alt") << Qt::MiddleButton
                                                 << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier)
                                                 << QPoint(100, 75) << QPoint(100, 75);
    // The image stands at (150, 20), so this release falls on window point (10, 10), the panel's
    // corner. The next row's falls on (50, 50), inside the button. The image must still get both,
    // with coordinates that are negative or past its size left as they are.
    QTest::newRow("left released left of and above it") << Qt::LeftButton << Qt::KeyboardModifiers() << QPoint(5, 5) << QPoint(-140, -10);
    QTest::newRow("right released over another control") << Qt::RightButton << Qt::KeyboardModifiers() << QPoint(5, 5) << QPoint(-100, 30);
    QTest::newRow("middle released below it") << Qt::MiddleButton << Qt::KeyboardModifiers() << QPoint(5, 5) << QPoint(5, 170);
}

void ControlsTest::imageReportsEveryButtonFromPressToRelease()
{
    QFETCH(Qt::MouseButton, mouseButton);
    QFETCH(Qt::KeyboardModifiers, shift);
    QFETCH(QPoint, pressAt);
    QFETCH(QPoint, releaseAt);

    press(image, mouseButton, pressAt, shift);
    release(image, mouseButton, releaseAt, shift);

    QCOMPARE(downs, (QList<MouseCall>{{mouseButton, shift, pressAt}}));
    QCOMPARE(ups, (QList<MouseCall>{{mouseButton, shift, releaseAt}}));
}

// Qt hands a widget the second press of a double click as a separate double-click event, not as a
// press. The image has to report it like the first, whereas the panel above counts the same
// gesture as one click.
void ControlsTest::imageDoubleClickDeliversItsSecondPress()
{
    const QPoint at(30, 40);
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, image->mapTo(window.get(), at));

    const MouseCall call{Qt::LeftButton, {}, at};
    QCOMPARE(downs, (QList<MouseCall>{call, call}));
    QCOMPARE(ups, (QList<MouseCall>{call, call}));
}

void ControlsTest::imageReleaseOfALostHoldComesAtMinusOne_data()
{
    QTest::addColumn<bool>("byHiding"); // else another window is activated

    QTest::newRow("another window activated") << false;
    QTest::newRow("control hidden") << true;
}

void ControlsTest::imageReleaseOfALostHoldComesAtMinusOne()
{
    QFETCH(bool, byHiding);
    // Stays unshown in the row that hides the control.
    QWidget other;

    press(image, Qt::LeftButton, {10, 10});
    if (byHiding) {
        image->hide();
    } else {
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
    }
    // The pointer is still at (10, 10), so (-1, -1) marks a release that the image reports itself.
    // After hide() no events are processed before this check, so the report has to come from
    // within hide().
    QCOMPARE(ups, (QList<MouseCall>{{Qt::LeftButton, {}, {-1, -1}}}));

    // The real release that follows was already answered.
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, image->geometry().center());
    QCOMPARE(ups.size(), 1);
}

void ControlsTest::hiddenImageGetsNoMouseInput()
{
    image->hide();
    // A hidden widget keeps its geometry, so this clicks the spot where the image stood.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, image->geometry().center());
    QVERIFY(downs.isEmpty());
    QVERIFY(ups.isEmpty());
}

void ControlsTest::focusedButtonIsPressedByKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expectedClicks");

    // Return and keypad Enter are different keys to Qt, so each has its row. The keys are stored
    // as int, which needs no metatype declaration, and cast back when sent.
    QTest::newRow("Enter") << int(Qt::Key_Return) << 1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << 1;
    QTest::newRow("Space") << int(Qt::Key_Space) << 1;
    QTest::newRow("a letter") << int(Qt::Key_A) << 0;
}

void ControlsTest::focusedButtonIsPressedByKey()
{
    QFETCH(int, key);
    QFETCH(int, expectedClicks);

    button->setFocus();
    // Sends a press and a release; a count of 1 shows that the button does not act on both.
    QTest::keyClick(window->windowHandle(), Qt::Key(key));

    QCOMPARE(clicks, expectedClicks);
}

void ControlsTest::editBoxSelectsAllWhenEnteredByTab_data()
{
    QTest::addColumn<bool>("backwards");

    QTest::newRow("Tab") << false;
    QTest::newRow("Shift+Tab") << true;
}

void ControlsTest::editBoxSelectsAllWhenEnteredByTab()
{
    QFETCH(bool, backwards);

    // The focus chain runs button -> edit -> button here, both ways.
    button->setFocus();
    // Qt reports Shift+Tab as Key_Backtab with the shift modifier, not as Key_Tab.
    QTest::keyClick(button, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                    backwards ? Qt::ShiftModifier : Qt::NoModifier);

    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->selectedText(), QStringLiteral("some text"));
}

void ControlsTest::editBoxClickedIntoSelectsNothing()
{
    button->setFocus();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, edit->geometry().center());

    // Focus arrives here just as it does by Tab; only the way in differs, and with it the
    // selection.
    QCOMPARE(QApplication::focusWidget(), edit);
    QVERIFY(!edit->hasSelectedText());
}

// Makes the QApplication that widgets need, then runs the private slots. As the Q_OBJECT class is
// defined in a .cpp file, its generated moc code is included after it.
QTEST_MAIN(ControlsTest)
#include "tst_controls.moc"
