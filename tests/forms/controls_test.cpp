// The controls' rules, driven as a toolkit drives them: panels click on a left
// press released inside, images hold the mouse from a press to its release,
// buttons run their handler through the guard, edit boxes keep their names.
#include "mouse_call.h"
#include "test_form.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

// Handlers only record: panel and button add to one click count, while the image's presses and
// releases go to separate lists. A test may replace a handler afterwards, as the guard test does.
class ControlsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The fake front end outlives a test, so boxes left by an earlier one would upset the
        // count in the guard test.
        fakeFrontEnd().faultBoxes.clear();
        form.panel->onClick = [this] { ++clicks; };
        form.button->onClick = [this] { ++clicks; };
        form.image->onMouseDown = [this](MouseButton b, ShiftState s, int x, int y) { downs.push_back({b, s, {x, y}}); };
        form.image->onMouseUp = [this](MouseButton b, ShiftState s, int x, int y) { ups.push_back({b, s, {x, y}}); };
    }

    TestForm form; // the panel is 105 x 17, the image 345 x 313
    int clicks = 0;
    std::vector<MouseCall> downs, ups;
};

const ShiftState none, shift{.shift = true}, controlAndAlt{.control = true, .alt = true};

} // namespace

// Release points are relative to the panel's own corner. With a width of 105 the columns run from
// 0 to 104, so a release at x = 104 still clicks, while x = 105 and x = -1 do not.
TEST_F(ControlsTest, PanelClicksOnALeftPressReleasedInside)
{
    struct Row {
        const char* name;
        MouseButton button;
        Point releaseAt;
        int clicks;
    };
    const Row rows[] = {
        {"released where pressed", MouseButton::Left, {50, 10}, 1},
        {"released at the last pixel inside", MouseButton::Left, {104, 16}, 1},
        {"released below it", MouseButton::Left, {50, 60}, 0},
        {"released just past the right edge", MouseButton::Left, {105, 10}, 0},
        {"released just left of it", MouseButton::Left, {-1, 10}, 0},
        {"right button", MouseButton::Right, {50, 10}, 0},
        {"middle button", MouseButton::Middle, {50, 10}, 0},
    };
    for (const Row& row : rows) {
        clicks = 0;
        form.panel->pressed(row.button);
        form.panel->released(row.button, row.releaseAt);
        EXPECT_EQ(clicks, row.clicks) << row.name;
    }
}

// A click needs an armed left press and its release uses that up, so a second release finds
// nothing to answer. The count is not reset halfway: the final 1 means the right press added
// nothing.
TEST_F(ControlsTest, PanelClicksOnceForADoubleClickAndNeverWithoutAPress)
{
    // The toolkit reports a double click's second press as no press at all.
    form.panel->pressed(MouseButton::Left);
    form.panel->released(MouseButton::Left, {5, 5});
    form.panel->released(MouseButton::Left, {5, 5});
    EXPECT_EQ(clicks, 1);

    form.panel->pressed(MouseButton::Right); // a right press does not arm a left release
    form.panel->released(MouseButton::Left, {5, 5});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, PanelsPressActionClicksIt)
{
    form.panel->press();
    EXPECT_EQ(clicks, 1);
}

// Positions reach the handlers uncut, so a release outside may be negative or past the size, as y
// = 400 in an image 313 high. (344, 312) is the last pixel inside.
TEST_F(ControlsTest, ImageReportsEveryButtonFromPressToRelease)
{
    struct Row {
        const char* name;
        MouseButton button;
        ShiftState shift;
        Point pressAt, releaseAt;
    };
    const Row rows[] = {
        {"left, released where pressed", MouseButton::Left, none, {10, 20}, {10, 20}},
        {"right with shift", MouseButton::Right, shift, {0, 0}, {344, 312}},
        {"middle with control and alt", MouseButton::Middle, controlAndAlt, {100, 75}, {100, 75}},
        {"left released left of and above it", MouseButton::Left, none, {5, 5}, {-140, -10}},
        {"middle released below it", MouseButton::Middle, none, {5, 5}, {5, 400}},
    };
    for (const Row& row : rows) {
        downs.clear();
        ups.clear();
        form.image->pressed(row.button, row.shift, row.pressAt);
        // The last argument tells whether another button is still down; false ends the hold, so
        // the next row starts without one.
        form.image->released(row.button, row.shift, row.releaseAt, false);
        EXPECT_EQ(downs, (std::vector<MouseCall>{{row.button, row.shift, row.pressAt}})) << row.name;
        EXPECT_EQ(ups, (std::vector<MouseCall>{{row.button, row.shift, row.releaseAt}})) << row.name;
    }
}

// The right button's release passes true, so the hold goes on and the left one's release is still
// reported. That one passes false and ends the hold, and the third release is dropped, which
// leaves two presses and two releases.
TEST_F(ControlsTest, ImageHoldLastsWhileAnyButtonIsDown)
{
    form.image->pressed(MouseButton::Left, none, {1, 1});
    form.image->pressed(MouseButton::Right, none, {2, 2});
    form.image->released(MouseButton::Right, none, {3, 3}, true);
    form.image->released(MouseButton::Left, none, {4, 4}, false);
    form.image->released(MouseButton::Left, none, {5, 5}, false); // no hold left to end

    EXPECT_EQ(downs.size(), 2u);
    EXPECT_EQ(ups, (std::vector<MouseCall>{{MouseButton::Right, none, {3, 3}}, {MouseButton::Left, none, {4, 4}}}));
}

// The hold is the first button's: a later press while it lasts does not take
// it over, so a lost hold is answered for the first button.
TEST_F(ControlsTest, ImageHoldBelongsToTheButtonPressedFirst)
{
    form.image->pressed(MouseButton::Left, none, {1, 1});
    form.image->pressed(MouseButton::Right, none, {2, 2});
    form.image->holdLost();

    EXPECT_EQ(ups, (std::vector<MouseCall>{{MouseButton::Left, none, {-1, -1}}}));
}

// A hold lost by either route is answered at once, without waiting for the real release. The
// answer names the pressed button but carries no shift keys, although the press had shift.
TEST_F(ControlsTest, ImageReleaseOfALostHoldComesAtMinusOne)
{
    struct Row {
        const char* name;
        void (*loseHold)(ImageControl&);
    };
    const Row rows[] = {
        {"the toolkit took the hold away", [](ImageControl& image) { image.holdLost(); }},
        {"control hidden", [](ImageControl& image) { image.hide(); }},
    };
    for (const Row& row : rows) {
        ups.clear();
        // Undoes a hide by an earlier row, so the rows can stand in any order.
        form.image->show();
        form.image->pressed(MouseButton::Middle, shift, {10, 10});
        row.loseHold(*form.image);
        EXPECT_EQ(ups, (std::vector<MouseCall>{{MouseButton::Middle, none, {-1, -1}}})) << row.name;

        // The real release that follows was already answered, and so was the hold.
        form.image->released(MouseButton::Middle, shift, {10, 10}, false);
        form.image->holdLost();
        EXPECT_EQ(ups.size(), 1u) << row.name;
    }
}

TEST_F(ControlsTest, HidingAnImageWithoutAHoldReleasesNothing)
{
    form.image->hide();
    EXPECT_TRUE(ups.empty());
}

// Four events must give four boxes. This also shows that a fault in the mouse-down handler leaves
// the hold standing: without a hold the release would go unreported, the mouse-up handler would
// not run and the count would be 3.
TEST_F(ControlsTest, EveryKindOfHandlerIsGuarded)
{
    const auto raise = [] { throw std::overflow_error("Floating point overflow"); };
    const auto raiseOnMouse = [](MouseButton, ShiftState, int, int) { throw std::overflow_error("overflow"); };
    form.button->onClick = raise;
    form.panel->onClick = raise;
    form.image->onMouseDown = raiseOnMouse;
    form.image->onMouseUp = raiseOnMouse;

    form.button->clicked();
    form.panel->press();
    form.image->pressed(MouseButton::Left, none, {1, 1});
    form.image->released(MouseButton::Left, none, {1, 1}, false);

    EXPECT_EQ(fakeFrontEnd().faultBoxes.size(), 4u);
}

// Writing to peer.shown bypasses setText, as typing does, so text() must read the toolkit's
// current text and not a copy kept from the start.
TEST_F(ControlsTest, EditBoxIsNamedByItsInitialTextWhateverIsTyped)
{
    FakeEditBox& peer = fakeOf<FakeEditBox>(*form.edit);
    EXPECT_EQ(peer.accessibleName, "A");
    peer.shown = "1.1"; // typed
    EXPECT_EQ(form.edit->text(), "1.1");
    EXPECT_EQ(form.edit->accessibleName(), "A");

    form.edit->setText("0.5");
    EXPECT_EQ(peer.shown, "0.5");
    EXPECT_EQ(peer.accessibleName, "A");
}

TEST_F(ControlsTest, EditBoxPassesItsColourAndAlertToTheToolkit)
{
    FakeEditBox& peer = fakeOf<FakeEditBox>(*form.edit);
    form.edit->setColor(clRed);
    form.edit->setAlert(true);
    EXPECT_EQ(peer.color, clRed);
    EXPECT_EQ(form.edit->color(), clRed);
    EXPECT_TRUE(peer.alert);
}

// The canvas is made on the first call to canvas(), and a resize keeps the same object, so the
// reference taken here serves through both resizes.
TEST_F(ControlsTest, CanvasIsMadeAtTheImagesSizeAndFollowsIt)
{
    EXPECT_FALSE(form.image->hasCanvas());
    Canvas& canvas = form.image->canvas();
    EXPECT_EQ(canvas.size(), (Size{345, 313}));
    canvas.moveTo(0, 0);
    canvas.lineTo(10, 0);
    canvas.markPainted();

    form.image->resize({1000, 500});
    EXPECT_EQ(canvas.size(), (Size{1000, 500}));
    // The line stops before x = 10, so 9 is its last black pixel; finding it shows that the resize
    // kept the picture.
    EXPECT_EQ(canvas.pixel(9, 0), clBlack);
    EXPECT_EQ(fakeOf<FakeImage>(*form.image).repaints.back(), (Rect{0, 0, 1000, 500}));

    form.image->hide(); // a hidden control's canvas follows too
    form.image->resize({20, 30});
    EXPECT_EQ(canvas.size(), (Size{20, 30}));
}

TEST_F(ControlsTest, VisibilityAndPlaceReachTheToolkit)
{
    FakeEditBox& peer = fakeOf<FakeEditBox>(*form.edit);
    form.edit->hide();
    EXPECT_FALSE(peer.visible);
    EXPECT_FALSE(form.edit->isVisible());
    form.edit->move({1, 2});
    // The peer gets the whole rectangle, with the size unchanged, even while the control is
    // hidden.
    EXPECT_EQ(peer.geometry, (Rect{1, 2, 65, 24}));
    form.image->setAccessibleDescription("nessun punto");
    EXPECT_EQ(fakeOf<FakeImage>(*form.image).accessibleDescription, "nessun punto");
}
