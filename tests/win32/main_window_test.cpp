// The main window on the Win32 front end at the screen density the program
// runs at (each case runs at 96 and at 120 pixels per inch): the stored
// layout at its scaled places, the start state, the keyboard rules and the
// scroll bars.
#include "main_window_fixture.h"

#include "test_density.h"
#include "validation_messages.h"
#include "win32_text.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr std::uint32_t silver = 0xC0C0C0;
constexpr std::uint32_t red = 0xFF0000;

class MainWindowTest : public MainWindowFixture {
protected:
    // The density the case runs at, which the test program was asked for.
    static int density() { return requestedDensity().value_or(0); }
    static bool wholeTextSelected(HWND edit)
    {
        DWORD start = 0, end = 0;
        SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return start == 0 && end == windowText(edit).size();
    }
    SCROLLINFO scrollBar(int bar) const
    {
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_ALL;
        GetScrollInfo(window(), bar, &info);
        return info;
    }
    Size client() const
    {
        RECT area;
        GetClientRect(window(), &area);
        return {area.right, area.bottom};
    }
};

// The classic face's "0" is 13 pixels high at 96 pixels per inch and 16 at
// 120, the layout's own: there nothing scales.
TEST_F(MainWindowTest, FaceIsTheClassicOneAtTheScreensDensity)
{
    ASSERT_TRUE(density() == 96 || density() == 120) << "run with --log-pixels=96 or 120";
    Win32Window& peer = windowOf(*form);
    EXPECT_EQ(peer.screenDensity(), density());
    EXPECT_EQ(peer.textHeight(), density() == 96 ? 13 : 16);

    const auto face = reinterpret_cast<HFONT>(SendMessageW(control("Edit1"), WM_GETFONT, 0, 0));
    LOGFONTW described{};
    GetObjectW(face, sizeof(described), &described);
    EXPECT_EQ(std::wstring(described.lfFaceName), L"MS Sans Serif");
    EXPECT_EQ(described.lfHeight, density() == 96 ? -10 : -13); // 13 * density / 120, a character's height
}

struct Place {
    const char* name; // of the control
    Rect at96; // the layout's edges * 13/16, halves away from zero; edit boxes 13 + 8 high
    Rect at120; // the layout's own
};

class ScaledPlace : public MainWindowTest, public testing::WithParamInterface<Place> {};

TEST_P(ScaledPlace, ControlSitsThere)
{
    ASSERT_TRUE(density() == 96 || density() == 120) << "run with --log-pixels=96 or 120";
    const Place& row = GetParam();
    EXPECT_EQ(placeOf(control(row.name)), density() == 96 ? row.at96 : row.at120);
    // The window itself keeps its stored place and outer size.
    RECT frame;
    GetWindowRect(window(), &frame);
    EXPECT_EQ(fromWin32(frame), (Rect{225, 75, 544, 472}));
}

const Place places[] = {
    {"Image1", {124, 20, 280, 254}, {152, 24, 345, 313}},
    {"Image2", {0, 0, 813, 7}, {0, 0, 1000, 9}},
    {"Image3", {0, -156, 7, 406}, {0, -192, 9, 500}},
    {"Button1", {39, 260, 46, 20}, {48, 320, 57, 25}},
    {"Panel1", {20, 33, 85, 13}, {24, 40, 105, 17}},
    {"Edit1", {65, 59, 53, 21}, {80, 72, 65, 24}},
    {"Edit2", {65, 85, 53, 21}, {80, 104, 65, 24}},
    {"Edit3", {65, 111, 53, 21}, {80, 136, 65, 24}},
    {"Edit4", {65, 137, 53, 21}, {80, 168, 65, 24}},
    {"Panel2", {13, 169, 98, 14}, {16, 208, 121, 17}},
    {"Edit5", {20, 189, 39, 21}, {24, 232, 49, 24}},
    {"Edit6", {72, 189, 39, 21}, {88, 232, 49, 24}},
    {"Panel3", {13, 215, 98, 13}, {16, 264, 121, 17}},
    {"Edit7", {26, 234, 72, 21}, {32, 288, 89, 24}},
    {"Edit8", {130, 20, 274, 21}, {160, 24, 337, 24}},
    {"Edit9", {26, 299, 72, 21}, {32, 368, 89, 24}},
};
INSTANTIATE_TEST_SUITE_P(MainWindow, ScaledPlace, testing::ValuesIn(places),
                         RowName());

TEST_F(MainWindowTest, StartsAsStored)
{
    EXPECT_EQ(windowText(window()), L"lepravo");
    EXPECT_EQ(windowText(control("Button1")), L"grafico");
    EXPECT_EQ(windowText(control("Panel1")), L"costanti");
    EXPECT_EQ(windowText(control("Panel2")), L"Condizioni iniziali");
    EXPECT_EQ(windowText(control("Panel3")), L"numero iterazioni");
    const std::wstring labels[] = {L"A", L"B", L"C", L"F", L"conigli", L"volpi", L"iterazioni", L"Errore", L"coordinate"};
    for (int box = 0; box < 9; ++box)
        EXPECT_EQ(windowText(control("Edit" + std::to_string(box + 1))), labels[box]);

    // Windows' accessibility reads the plot area's name as its window text.
    EXPECT_EQ(windowText(control("Image1")), L"traiettoria di conigli e volpi");

    EXPECT_TRUE(IsWindowVisible(control("Image1")));
    EXPECT_FALSE(IsWindowVisible(control("Edit8")));
    EXPECT_FALSE(IsWindowVisible(control("Edit9")));
    EXPECT_EQ(GetFocus(), control("Button1"));
    EXPECT_TRUE(hasStyle(window(), WS_HSCROLL));
    EXPECT_FALSE(hasStyle(window(), WS_VSCROLL));
    // Where no control lies, the window's colour.
    EXPECT_EQ(shownPixel(window(), {510, 350}), silver);
}

TEST_F(MainWindowTest, HiddenErrorBoxLeavesTheWindowColourAndShownItIsRed)
{
    const Rect box = placeOf(control("Edit8"));
    const Point inside{box.left + box.width - 10, box.top + box.height / 2};

    EXPECT_EQ(shownPixel(window(), inside), silver);
    form->Edit8->show();
    settle();
    EXPECT_EQ(shownPixel(window(), inside), red);
}

struct TabCase {
    const char* name;
    bool backwards;
    bool boxesShown; // the error and coordinate boxes
    std::vector<std::string> order;
};

class TabOrder : public MainWindowTest, public testing::WithParamInterface<TabCase> {};

// Entered by the keyboard, an edit box has its whole text selected.
TEST_P(TabOrder, CyclesThroughTheButtonAndTheVisibleEditBoxes)
{
    form->Edit8->setVisible(GetParam().boxesShown);
    form->Edit9->setVisible(GetParam().boxesShown);
    for (const std::string& name : GetParam().order) {
        key(VK_TAB, GetParam().backwards);
        const HWND focused = GetFocus();
        ASSERT_EQ(focused, control(name)) << "expected " << name;
        if (name != "Button1") {
            EXPECT_TRUE(wholeTextSelected(focused)) << name;
        }
    }
}

const TabCase tabCases[] = {
    {"Tab", false, false, {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Button1"}},
    {"ShiftTab", true, false, {"Edit7", "Edit6", "Edit5", "Edit4", "Edit3", "Edit2", "Edit1", "Button1"}},
    {"TabWithBothBoxesShown",
     false,
     true,
     {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Button1"}},
};
INSTANTIATE_TEST_SUITE_P(MainWindow, TabOrder, testing::ValuesIn(tabCases),
                         RowName());

TEST_F(MainWindowTest, EnterInAnEditBoxPressesNothing)
{
    int presses = 0;
    form->Button1->onClick = [&] { ++presses; };

    click(control("Edit3"));
    ASSERT_EQ(GetFocus(), control("Edit3"));
    EXPECT_FALSE(wholeTextSelected(control("Edit3")));
    key(VK_RETURN);
    EXPECT_EQ(presses, 0);

    key(VK_TAB, true); // back through Edit2, Edit1 to the button
    key(VK_TAB, true);
    key(VK_TAB, true);
    ASSERT_EQ(GetFocus(), control("Button1"));
    key(VK_RETURN);
    EXPECT_EQ(presses, 1);
}

// The focus is on "grafico" from the start, so Enter runs it with the label
// texts as inputs: the first check rejects A.
TEST_F(MainWindowTest, EnterRightAfterStartRunsGrafico)
{
    key(VK_RETURN);
    EXPECT_FALSE(IsWindowVisible(control("Image1")));
    EXPECT_TRUE(IsWindowVisible(control("Edit8")));
    EXPECT_EQ(narrow(windowText(control("Edit8"))), validation_messages::constantA);
}

TEST_F(MainWindowTest, PresetsFillTheirBoxes)
{
    click(control("Panel1"));
    click(control("Panel2"));
    click(control("Panel3"));
    const std::wstring texts[] = {L"1.1", L"0.001", L"0.99", L"0.0002", L"80", L"70", L"500"};
    for (int box = 0; box < 7; ++box)
        EXPECT_EQ(windowText(control("Edit" + std::to_string(box + 1))), texts[box]);
    EXPECT_EQ(GetFocus(), control("Button1"));
}

// The bars reach the form's scroll range, a page being the client area.
TEST_F(MainWindowTest, ScrollBarsFollowTheScrollRange)
{
    const auto expectRange = [this](Size range) {
        EXPECT_EQ(form->scrollRange(), range);
        const SCROLLINFO across = scrollBar(SB_HORZ);
        EXPECT_EQ(across.nMax + 1, range.width);
        EXPECT_EQ(static_cast<int>(across.nPage), client().width);
        EXPECT_EQ(hasStyle(window(), WS_HSCROLL), range.width > client().width);
        EXPECT_EQ(hasStyle(window(), WS_VSCROLL), range.height > client().height);
    };
    expectRange(form->scrollRange());
    EXPECT_TRUE(hasStyle(window(), WS_HSCROLL));

    form->Image1->resize({form->Image2->width(), form->Image3->height() + 100});
    settle();
    expectRange(form->scrollRange());
    EXPECT_TRUE(hasStyle(window(), WS_VSCROLL));

    form->Image1->hide();
    settle();
    expectRange(form->scrollRange());
    EXPECT_FALSE(hasStyle(window(), WS_VSCROLL));
}

// Line step 8 pixels, page step one client extent, a dragged thumb applies
// when it is let go; scrolling moves every control.
TEST_F(MainWindowTest, ScrollBarsStepAndMoveTheControls)
{
    const Rect image = form->Image1->geometry();
    const Rect button = form->Button1->geometry();
    const auto expectScrolledBy = [&](int dx) {
        EXPECT_EQ(placeOf(control("Image1")), (Rect{image.left - dx, image.top, image.width, image.height}));
        EXPECT_EQ(placeOf(control("Button1")), (Rect{button.left - dx, button.top, button.width, button.height}));
        EXPECT_EQ(scrollBar(SB_HORZ).nPos, dx);
    };

    SendMessageW(window(), WM_HSCROLL, SB_LINERIGHT, 0);
    expectScrolledBy(8);
    SendMessageW(window(), WM_HSCROLL, SB_LINELEFT, 0);
    expectScrolledBy(0);
    SetWindowPos(window(), nullptr, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER);
    settle();
    EXPECT_EQ(static_cast<int>(scrollBar(SB_HORZ).nPage), client().width);
    EXPECT_EQ(static_cast<int>(scrollBar(SB_VERT).nPage), client().height);
    SendMessageW(window(), WM_HSCROLL, SB_PAGERIGHT, 0);
    expectScrolledBy(client().width);
    SendMessageW(window(), WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 20), 0);
    expectScrolledBy(client().width);
    SendMessageW(window(), WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 20), 0);
    expectScrolledBy(20);
    // Never beyond the range.
    SendMessageW(window(), WM_HSCROLL, SB_RIGHT, 0);
    expectScrolledBy(form->scrollRange().width - client().width);
}

// A scroll request, and where it leaves the contents: how far they moved left
// and up, from the scroll range, the client area and the wheel's lines a notch.
struct ScrollCase {
    const char* name;
    std::function<void(HWND window)> request;
    std::function<Point(Size range, Size client, int lines)> position;

    friend void PrintTo(const ScrollCase& row, std::ostream* out) { *out << row.name; }
};

class Scrolling : public MainWindowTest, public testing::WithParamInterface<ScrollCase> {};

// Every control, shown or hidden, sits at its place in the form less the
// scroll position, which the bars show.
TEST_P(Scrolling, MovesEveryControlBackByThePosition)
{
    SetWindowPos(window(), nullptr, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER);
    settle();
    ASSERT_TRUE(hasStyle(window(), WS_VSCROLL));
    GetParam().request(window());
    settle();

    UINT lines = 0;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    const Point at = GetParam().position(form->scrollRange(), client(), static_cast<int>(lines));
    EXPECT_EQ(scrollBar(SB_HORZ).nPos, at.x);
    EXPECT_EQ(scrollBar(SB_VERT).nPos, at.y);
    for (const Place& place : places) {
        const Rect stored = mainWindowControl(*form, place.name).geometry();
        EXPECT_EQ(placeOf(control(place.name)), (Rect{stored.left - at.x, stored.top - at.y, stored.width, stored.height}))
            << place.name;
    }
}

const ScrollCase scrollCases[] = {
    {"LineDown", [](HWND w) { SendMessageW(w, WM_VSCROLL, SB_LINEDOWN, 0); }, [](Size, Size, int) { return Point{0, 8}; }},
    {"ToTheBottom", [](HWND w) { SendMessageW(w, WM_VSCROLL, SB_BOTTOM, 0); },
     [](Size range, Size client, int) { return Point{0, range.height - client.height}; }},
    {"WheelNotchTowardsTheUser", [](HWND w) { turnWheel(w, -WHEEL_DELTA); },
     [](Size, Size, int lines) { return Point{0, lines * 8}; }},
    {"WheelNotchAwayAtTheTop", [](HWND w) { turnWheel(w, WHEEL_DELTA); }, [](Size, Size, int) { return Point{0, 0}; }},
    // The message itself: under Wine the system's input of the sideways
    // wheel reaches no window, the focused one included.
    {"WheelTiltedRight", [](HWND w) { SendMessageW(w, WM_MOUSEHWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0); },
     [](Size, Size, int lines) { return Point{lines * 8, 0}; }},
};
INSTANTIATE_TEST_SUITE_P(MainWindow, Scrolling, testing::ValuesIn(scrollCases), RowName());

// Deactivated, the window remembers the focused control and gives it the
// focus again when it comes back.
TEST_F(MainWindowTest, FocusReturnsToTheControlThatHadItWhenTheWindowIsActivatedAgain)
{
    click(control("Edit3"));
    ASSERT_EQ(GetFocus(), control("Edit3"));
    TestWindow other;
    ASSERT_TRUE(open(other.handle()));
    ASSERT_NE(GetFocus(), control("Edit3"));

    ASSERT_TRUE(open(window()));
    EXPECT_EQ(GetFocus(), control("Edit3"));
}

// The title bar, the task bar and Alt+Tab show the icon of the window's
// class: the program's own, at the system's big and little sizes.
TEST_F(MainWindowTest, WindowClassCarriesTheProgramsIcon)
{
    const auto programIcon = [](int widthMetric, int heightMetric) {
        return reinterpret_cast<LONG_PTR>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                     GetSystemMetrics(widthMetric), GetSystemMetrics(heightMetric),
                                                     LR_SHARED));
    };
    ASSERT_NE(programIcon(SM_CXICON, SM_CYICON), 0) << "this test program carries no icon";
    EXPECT_EQ(GetClassLongPtrW(window(), GCLP_HICON), programIcon(SM_CXICON, SM_CYICON));
    EXPECT_EQ(GetClassLongPtrW(window(), GCLP_HICONSM), programIcon(SM_CXSMICON, SM_CYSMICON));
}

TEST_F(MainWindowTest, ClosingTheWindowReportsIt)
{
    bool closed = false;
    form->onClosed = [&] { closed = true; };
    PostMessageW(window(), WM_CLOSE, 0, 0);
    settle();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(IsWindowVisible(window()));
}

} // namespace
