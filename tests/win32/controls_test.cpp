// The controls of the Win32 front end, driven by the system's own input:
// presses go to the control under the pointer, and the control that took a
// press keeps the pointer until its release.
#include "win32_test_support.h"

#include "clickable_panel.h"
#include "edit_box.h"
#include "image_control.h"
#include "mouse_call.h"
#include "push_button.h"
#include "win32_text.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The system's flags for pressing and releasing each button.
struct ButtonFlags {
    // Both fields are MOUSEEVENTF_ values, handed as they are to mouseDown and mouseUp, so one row
    // names a button once and gets its matching release.
    DWORD down;
    DWORD up;
};
constexpr ButtonFlags left{MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
constexpr ButtonFlags right{MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP};
constexpr ButtonFlags middle{MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP};

// Each test gets a fresh window with four controls that do not overlap: panel, button and edit box
// stacked at the left, down to y 104, and the image at x 150 to 349, y 20 to 169. Tests rely on
// these places when they aim at the window itself, so moving a control means checking their points
// again.
class ControlsTest : public testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<TestWindow>();
        image = window->add<ImageControl>(Rect{150, 20, 200, 150});
        panel = window->add<ClickablePanel>(Rect{10, 10, 100, 20}, "panel");
        button = window->add<PushButton>(Rect{10, 40, 60, 25}, "button");
        edit = window->add<EditBox>(Rect{10, 80, 100, 24}, "some text");
        panel->onClick = [this] { ++clicks; };
        button->onClick = [this] { ++clicks; };
        image->onMouseDown = [this](MouseButton b, ShiftState s, int x, int y) { downs.push_back({b, s, {x, y}}); };
        image->onMouseUp = [this](MouseButton b, ShiftState s, int x, int y) { ups.push_back({b, s, {x, y}}); };
        // A fatal failure here makes the test framework skip the test body, so no test sends input
        // to a window that did not open.
        ASSERT_TRUE(open(window->handle()));
    }

    std::unique_ptr<TestWindow> window;
    ImageControl* image = nullptr;
    ClickablePanel* panel = nullptr;
    PushButton* button = nullptr;
    EditBox* edit = nullptr;
    // Shared by panel and button: a press that reaches the wrong one of the two still shows in the
    // count.
    int clicks = 0;
    std::vector<MouseCall> downs, ups;
};

struct PanelCase {
    const char* name;
    ButtonFlags button;
    Point pressAt;
    // Relative to the panel's top-left corner even when it lies outside, like the press.
    Point releaseAt;
    int clicks;
};

// The fixture is already a testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class PanelClick : public ControlsTest, public testing::WithParamInterface<PanelCase> {};

TEST_P(PanelClick, ClicksOnLeftPressReleasedInside)
{
    const PanelCase& row = GetParam();
    mouseDown(handleOf(*panel), row.pressAt, row.button.down);
    mouseUp(handleOf(*panel), row.releaseAt, row.button.up);
    EXPECT_EQ(clicks, row.clicks);
}

// The panel is 100 by 20, so x 99 is its last column and {100, 10} the first point past it. {50,
// 60} is {60, 70} in the window, in the gap between the button, which ends at y 65, and the edit
// box, which starts at 80; no other control can add a click there.
const PanelCase panelCases[] = {
    {"LeftPressAndReleaseInside", left, {50, 10}, {50, 10}, 1},
    {"ReleasedAtAnotherSpotInside", left, {5, 5}, {95, 15}, 1},
    {"ReleasedOutsideThePanel", left, {50, 10}, {50, 60}, 0},
    {"ReleasedJustPastTheRightEdge", left, {50, 10}, {100, 10}, 0},
    {"RightButton", right, {50, 10}, {50, 10}, 0},
    {"MiddleButton", middle, {50, 10}, {50, 10}, 0},
};
INSTANTIATE_TEST_SUITE_P(Panel, PanelClick, testing::ValuesIn(panelCases),
                         RowName());

// The panel holds the mouse from its press, so it sees the release outside
// it and forgets the press: a release over it later, of a press elsewhere,
// clicks nothing.
TEST_F(ControlsTest, PanelForgetsAPressReleasedOutsideIt)
{
    mouseDown(handleOf(*panel), {50, 10});
    mouseUp(window->handle(), {250, 250});
    // {250, 250} is below every control, so this press belongs to the bare window and only the
    // release happens over the panel.
    mouseDown(window->handle(), {250, 250});
    mouseUp(handleOf(*panel), {50, 10});
    EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, PanelNeverTakesTheFocus)
{
    SetFocus(handleOf(*button));
    click(handleOf(*panel));
    // Shows that the press did arrive; without it, unchanged focus would prove nothing.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(GetFocus(), handleOf(*button));
}

// Two clicks in quick succession at one spot make the system report the second press as a double
// click, which the panel does not count. The image, in contrast, must deliver both presses.
TEST_F(ControlsTest, PanelCountsADoubleClickOnce)
{
    click(handleOf(*panel));
    click(handleOf(*panel));
    EXPECT_EQ(clicks, 1);
}

struct ImageCase {
    const char* name;
    ButtonFlags button;
    std::vector<WORD> keys; // held while pressing and releasing
    Point pressAt;
    Point releaseAt;
    // What both the press and the release must report.
    MouseButton reported;
    ShiftState shift;
};

class ImageHold : public ControlsTest, public testing::WithParamInterface<ImageCase> {};

TEST_P(ImageHold, ReportsEveryButtonFromPressToRelease)
{
    const ImageCase& row = GetParam();
    mouseDown(handleOf(*image), row.pressAt, row.button.down, row.keys);
    mouseUp(handleOf(*image), row.releaseAt, row.button.up, row.keys);

    // Whole lists are compared, so a repeated or stray report fails as surely as a missing one.
    EXPECT_EQ(downs, (std::vector<MouseCall>{{row.reported, row.shift, row.pressAt}}));
    EXPECT_EQ(ups, (std::vector<MouseCall>{{row.reported, row.shift, row.releaseAt}}));
}

// Release points are relative to the image at {150, 20}, and go negative to its left or above it.
// {-100, 30} is {50, 50} in the window, over the button, yet the image must still get the release.
// {199, 149} is the last pixel inside the 200 by 150 image.
const ImageCase imageCases[] = {
    {"LeftReleasedWherePressed", left, {}, {10, 20}, {10, 20}, MouseButton::Left, {}},
    {"RightWithShift", right, {VK_SHIFT}, {0, 0}, {199, 149}, MouseButton::Right, {.shift = true}},
    {"MiddleWithControlAndAlt", middle, {VK_CONTROL, VK_MENU}, {100, 75}, {100, 75}, MouseButton::Middle,
     {.control = true, .alt = true}},
    {"LeftReleasedLeftOfAndAboveIt", left, {}, {5, 5}, {-140, -10}, MouseButton::Left, {}},
    {"RightReleasedOverAnotherControl", right, {}, {5, 5}, {-100, 30}, MouseButton::Right, {}},
    {"MiddleReleasedBelowIt", middle, {}, {5, 5}, {5, 170}, MouseButton::Middle, {}},
};
INSTANTIATE_TEST_SUITE_P(Image, ImageHold, testing::ValuesIn(imageCases),
                         RowName());

TEST_F(ControlsTest, ImageDoubleClickDeliversItsSecondPress)
{
    const Point at{30, 40};
    click(handleOf(*image), at);
    click(handleOf(*image), at);

    const MouseCall call{MouseButton::Left, {}, at};
    EXPECT_EQ(downs, (std::vector<MouseCall>{call, call}));
    EXPECT_EQ(ups, (std::vector<MouseCall>{call, call}));
}

TEST_F(ControlsTest, ImageHoldLostToAnotherWindowEndsAtMinusOne)
{
    TestWindow other;
    mouseDown(handleOf(*image), {10, 10});
    // Opening a second window takes the mouse away while the button is still down. The image must
    // then end the hold itself, with a release at {-1, -1}, so that whoever saw the press also
    // sees an end to it.
    ASSERT_TRUE(open(other.handle()));
    EXPECT_EQ(ups, (std::vector<MouseCall>{{MouseButton::Left, {}, {-1, -1}}}));

    // The real release that follows was already answered.
    mouseUp(handleOf(*image), {10, 10});
    EXPECT_EQ(ups.size(), 1u);
}

TEST_F(ControlsTest, ImageHiddenWhileHeldEndsAtMinusOne)
{
    mouseDown(handleOf(*image), {10, 10});
    image->hide();
    // Lets pending messages run before the reports are read.
    settle();
    EXPECT_EQ(ups, (std::vector<MouseCall>{{MouseButton::Left, {}, {-1, -1}}}));
    EXPECT_EQ(GetCapture(), nullptr) << "the hidden image still holds the mouse";
    // {160, 30} in the window is where the image's own {10, 10} was, so this release falls on the
    // spot that was pressed and must still not be reported a second time.
    mouseUp(window->handle(), {160, 30});
    EXPECT_EQ(ups.size(), 1u);
}

TEST_F(ControlsTest, HiddenImageGetsNoMouseInput)
{
    image->hide();
    // The centre of the hidden image: 150 + 100, 20 + 75.
    click(window->handle(), {250, 95});
    EXPECT_TRUE(downs.empty());
    EXPECT_TRUE(ups.empty());
}

struct KeyCase {
    const char* name;
    WORD key;
    int clicks;
};

// The two keys take different paths: the dialog manager turns Enter into a press of the default
// button, while a focused button handles Space itself. The letter shows that not just any key
// presses it.
class FocusedButton : public ControlsTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(FocusedButton, IsPressedByEnterOrSpace)
{
    SetFocus(handleOf(*button));
    key(GetParam().key);
    EXPECT_EQ(clicks, GetParam().clicks);
}

const KeyCase keyCases[] = {
    {"Enter", VK_RETURN, 1},
    {"Space", VK_SPACE, 1},
    {"ALetter", 'A', 0},
};
INSTANTIATE_TEST_SUITE_P(Button, FocusedButton, testing::ValuesIn(keyCases),
                         RowName());

// The focused button is the default one, and looks it, however it got the
// focus: the dialog manager restyles buttons only when Tab moves it.
TEST_F(ControlsTest, ButtonFocusedByAClickAfterTabbingAwayIsTheDefaultOne)
{
    // Reads the style anew at each call, keeping only the button type bits, since the type changes
    // as the focus moves.
    const auto style = [this] { return GetWindowLongPtrW(handleOf(*button), GWL_STYLE) & BS_TYPEMASK; };
    window->setTabOrder({button, edit});
    SetFocus(handleOf(*button));
    key(VK_TAB);
    ASSERT_EQ(GetFocus(), handleOf(*edit));
    EXPECT_EQ(style(), BS_PUSHBUTTON);
    mouseDown(handleOf(*button), {5, 5});
    mouseUp(handleOf(*button), {-20, -20}); // released off it: no click
    ASSERT_EQ(GetFocus(), handleOf(*button));
    ASSERT_EQ(clicks, 0);
    EXPECT_EQ(style(), BS_DEFPUSHBUTTON);

    key(VK_RETURN);
    EXPECT_EQ(clicks, 1);
    // Takes the focus away by mouse rather than by Tab; the button must drop the default look this
    // way too.
    click(handleOf(*edit));
    EXPECT_EQ(style(), BS_PUSHBUTTON);
}

// The dialog manager answers Enter in an edit box with IDOK, and names the
// control of that number, if any: never a button.
TEST(DialogKeys, EnterInAnEditBoxPressesNoButton)
{
    TestWindow window;
    auto* button = window.add<PushButton>(Rect{10, 10, 80, 25}, "first");
    auto* edit = window.add<EditBox>(Rect{10, 40, 80, 24}, "box");
    int clicks = 0;
    button->onClick = [&] { ++clicks; };
    ASSERT_TRUE(open(window.handle()));
    // Puts the focus in the edit box, so that Enter is answered from there.
    click(handleOf(*edit));
    key(VK_RETURN);
    EXPECT_EQ(clicks, 0);
}

// The dialog manager's Tab order is the windows' Z order, which the form sets.
TEST_F(ControlsTest, TabFollowsTheOrderTheFormSets)
{
    // Created last and placed lowest, yet first in the order set next, so neither creation order
    // nor position could pass for the Tab order.
    auto* other = window->add<EditBox>(Rect{10, 110, 100, 24}, "other");
    window->setTabOrder({other, edit, button});
    SetFocus(handleOf(*button));
    // The button is last in the order, so the first Tab wraps round to other, the second reaches
    // edit and the third returns to the button.
    for (const EditBox* expected : {other, edit}) {
        key(VK_TAB);
        EXPECT_EQ(GetFocus(), handleOf(*expected));
    }
    key(VK_TAB);
    EXPECT_EQ(GetFocus(), handleOf(*button));
}

// The parameter is whether Shift is held with Tab.
class EditEnteredByTab : public ControlsTest, public testing::WithParamInterface<bool> {};

TEST_P(EditEnteredByTab, SelectsItsWholeText)
{
    const bool backwards = GetParam();
    // The focus chain runs button -> edit -> button here, both ways.
    window->setTabOrder({button, edit});
    SetFocus(handleOf(*button));
    key(VK_TAB, backwards);

    ASSERT_EQ(GetFocus(), handleOf(*edit));
    DWORD start = 0, end = 0;
    SendMessageW(handleOf(*edit), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 9u); // "some text"
}
INSTANTIATE_TEST_SUITE_P(Edit, EditEnteredByTab, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& row) { return std::string(row.param ? "ShiftTab" : "Tab"); });

TEST_F(ControlsTest, EditClickedIntoSelectsNothing)
{
    SetFocus(handleOf(*button));
    click(handleOf(*edit));

    ASSERT_EQ(GetFocus(), handleOf(*edit));
    DWORD start = 0, end = 0;
    SendMessageW(handleOf(*edit), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // Equal ends mean a bare caret: unlike Tab, a click must not select the text.
    EXPECT_EQ(start, end);
}

// A box already on screen shows a new colour at once, not at its next repaint.
TEST_F(ControlsTest, EditShowsANewColourAtOnce)
{
    const Rect box = placeOf(handleOf(*edit));
    const Point inside{box.left + box.width - 10, box.top + box.height / 2}; // past the text
    // Makes sure the point is not red beforehand, or the check after the change would pass without
    // any repaint.
    ASSERT_NE(shownPixel(window->handle(), inside), 0xFF0000u);

    edit->setColor(clRed);
    settle();
    EXPECT_EQ(shownPixel(window->handle(), inside), 0xFF0000u);
}

TEST_F(ControlsTest, EditKeepsTextAsUtf8)
{
    // Checks both directions: bytes c3 a0 become U+00E0 and e2 82 ac U+20AC in the window, and
    // U+00E8 set directly through the system comes back as c3 a8. A hex escape swallows every hex
    // digit that follows, so the space after \xa8 also keeps the 2 out of it.
    edit->setText("citt\xc3\xa0 \xe2\x82\xac");
    EXPECT_EQ(windowText(handleOf(*edit)), L"citt\u00e0 \u20ac");
    SetWindowTextW(handleOf(*edit), L"\u00e8 2");
    EXPECT_EQ(edit->text(), "\xc3\xa8 2");
}

TEST_F(ControlsTest, HiddenEditGivesTheFocusToTheNextControl)
{
    // The edit box is last, so the next control is found by wrapping round to the button.
    window->setTabOrder({button, edit});
    SetFocus(handleOf(*edit));
    edit->hide();
    EXPECT_EQ(GetFocus(), handleOf(*button));
}

} // namespace
