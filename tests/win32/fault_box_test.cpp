// The fault box of the Win32 front end: a fault escaping a handler shows it,
// owned by the main window and modal over every window of the program, and
// the program goes on after it.
#include "win32_test_support.h"

#include "edit_box.h"
#include "faults.h"
#include "push_button.h"
#include "raising_handler.h"

#include <gtest/gtest.h>

namespace {

// The caption every box of this program has: its file name, cut at the
// first ".", lower case after the first character.
const std::wstring title = L"win32_widgets_tests";

struct Fault {
    const char* name;
    bool overflow; // else an invalid operation
    const wchar_t* text;
};

class FaultFromAHandler : public testing::TestWithParam<Fault> {};

TEST_P(FaultFromAHandler, ShowsTheStopBoxOverTheDisabledWindowAndTheProgramGoesOn)
{
    TestWindow window;
    auto* button = window.add<PushButton>(Rect{10, 10, 80, 25}, "go");
    int started = 0, finished = 0;
    button->onClick = [&] {
        ++started;
        if (GetParam().overflow)
            throw EOverflow();
        throw EInvalidOp();
        ++finished;
    };
    ASSERT_TRUE(open(window.handle()));
    SetFocus(handleOf(*button));
    FaultBoxWatcher watcher;

    key(VK_SPACE);

    ASSERT_EQ(watcher.boxes.size(), 1u);
    const FaultBoxWatcher::Seen& box = watcher.boxes.front();
    EXPECT_EQ(box.text, GetParam().text);
    EXPECT_EQ(box.caption, title);
    EXPECT_TRUE(box.stopIcon);
    EXPECT_EQ(box.buttons, std::vector<int>{IDOK});
    EXPECT_EQ(box.owner, window.handle());
    EXPECT_TRUE(box.enabledWindows.empty());
    // The rest of the handler was skipped; the window is back as it was.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(IsWindowEnabled(window.handle()));
    EXPECT_TRUE(waitUntil([&] { return GetActiveWindow() == window.handle(); }));
    EXPECT_EQ(GetFocus(), handleOf(*button));

    // The program goes on: the next press runs the handler again.
    key(VK_SPACE);
    EXPECT_EQ(started, 2);
    EXPECT_EQ(watcher.boxes.size(), 2u);
}

const Fault faults[] = {
    {"Overflow", true, L"Floating point overflow."},
    {"InvalidOperation", false, L"Invalid floating point operation."},
};
INSTANTIATE_TEST_SUITE_P(FaultBox, FaultFromAHandler, testing::ValuesIn(faults),
                         RowName());

// Activated again, a window would put the focus on the first control of its
// Tab order; the box hands it back to the control that had it.
TEST(FaultBox, GivesTheFocusBackToTheControlThatHadIt)
{
    TestWindow window;
    auto* edit = window.add<EditBox>(Rect{10, 40, 80, 24}, "box");
    auto* button = window.add<PushButton>(Rect{10, 10, 80, 25}, "go");
    button->onClick = [] { throw EOverflow(); };
    window.setTabOrder({edit, button});
    ASSERT_TRUE(open(window.handle()));
    ASSERT_EQ(GetFocus(), handleOf(*edit));
    SetFocus(handleOf(*button));
    FaultBoxWatcher watcher;

    key(VK_SPACE);

    ASSERT_EQ(watcher.boxes.size(), 1u);
    EXPECT_TRUE(waitUntil([&] { return GetActiveWindow() == window.handle(); }));
    EXPECT_EQ(GetFocus(), handleOf(*button));
}

// Every window of the program is disabled while the box is open; only those
// that the box disabled come back enabled.
TEST(FaultBox, DisablesEveryWindowOfTheProgramWhileItIsOpen)
{
    TestWindow main, enabled, disabled;
    auto* button = main.add<PushButton>(Rect{10, 10, 80, 25}, "go");
    button->onClick = [] { throw EOverflow(); };
    ShowWindow(enabled.handle(), SW_SHOWNOACTIVATE);
    EnableWindow(disabled.handle(), FALSE);
    ASSERT_TRUE(open(main.handle()));
    SetFocus(handleOf(*button));
    FaultBoxWatcher watcher;

    key(VK_SPACE);

    ASSERT_EQ(watcher.boxes.size(), 1u);
    EXPECT_TRUE(watcher.boxes.front().enabledWindows.empty());
    EXPECT_TRUE(IsWindowEnabled(main.handle()));
    EXPECT_TRUE(IsWindowEnabled(enabled.handle()));
    EXPECT_FALSE(IsWindowEnabled(disabled.handle()));
}

class GuardedHandler : public testing::TestWithParam<const char*> {};

// An exception that crossed the message loop would end the program here.
TEST_P(GuardedHandler, ShowsItsFault)
{
    TestWindow window;
    Control* const target = &addRaisingHandler(window, GetParam());
    ASSERT_TRUE(open(window.handle()));
    FaultBoxWatcher watcher;

    click(handleOf(*target));

    ASSERT_EQ(watcher.boxes.size(), 1u);
    EXPECT_EQ(watcher.boxes.front().text, L"Floating point overflow.");
}
INSTANTIATE_TEST_SUITE_P(FaultBox, GuardedHandler,
                         testing::Values("ButtonClick", "PanelClick", "ImageMouseDown", "ImageMouseUp"));

} // namespace
