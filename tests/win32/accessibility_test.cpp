// What the controls tell screen readers through Active Accessibility, asked
// from the program's own thread. The end-to-end client in another process
// (screen_reader_client.cpp) checks the same against the real program.
#include "win32_test_support.h"

#include "clickable_panel.h"
#include "edit_box.h"

#include <gtest/gtest.h>
#include <oleacc.h>
#include <windows.h>

#include <functional>
#include <memory>
#include <ostream>

namespace {

// COM for the test's thread, as the program has it.
class Apartment {
public:
    Apartment() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    ~Apartment() { CoUninitialize(); }
    Apartment(const Apartment&) = delete;
    Apartment& operator=(const Apartment&) = delete;
};

VARIANT whole()
{
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

// The object a screen reader gets for a control; null if none.
IAccessible* clientObject(HWND control)
{
    IAccessible* object = nullptr;
    AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                               reinterpret_cast<void**>(&object));
    return object;
}

// The alert events raised for one window, as the message loop delivers them.
class AlertListener {
public:
    explicit AlertListener(HWND source)
    {
        window = source;
        raised = 0;
        hook = SetWinEventHook(EVENT_SYSTEM_ALERT, EVENT_SYSTEM_ALERT, nullptr, hear, 0, 0, WINEVENT_OUTOFCONTEXT);
    }
    ~AlertListener() { UnhookWinEvent(hook); }
    AlertListener(const AlertListener&) = delete;
    AlertListener& operator=(const AlertListener&) = delete;

    static int heard()
    {
        settle();
        return raised;
    }
    static void forget()
    {
        settle();
        raised = 0;
    }

private:
    static void CALLBACK hear(HWINEVENTHOOK, DWORD, HWND source, LONG object, LONG child, DWORD, DWORD)
    {
        if (source == window && object == OBJID_CLIENT && child == CHILDID_SELF)
            ++raised;
    }

    static inline HWND window = nullptr;
    static inline int raised = 0;
    HWINEVENTHOOK hook;
};

struct AlertCase {
    const char* name;
    std::function<void(EditBox&)> before; // from an alert box that shows, its text set before it was one
    std::function<void(EditBox&)> action; // whose alerts are counted
    int alerts;
};

void PrintTo(const AlertCase& row, std::ostream* out)
{
    *out << row.name;
}

class AlertBox : public testing::TestWithParam<AlertCase> {};

TEST_P(AlertBox, IsAnnouncedWhenShownAndWhenGivenTextWhileShown)
{
    const AlertCase& row = GetParam();
    TestWindow window;
    EditBox* box = window.add<EditBox>(Rect{10, 10, 200, 24}, "message");
    box->setAlert(true);
    ASSERT_TRUE(open(window.handle()));
    const AlertListener listener(handleOf(*box));
    row.before(*box);
    AlertListener::forget();
    row.action(*box);
    EXPECT_EQ(AlertListener::heard(), row.alerts);
}

void showWithText(EditBox& box)
{
    box.show();
    box.setText("a fault");
}

const AlertCase alertCases[] = {
    {"Shown", [](EditBox& box) { box.hide(); }, [](EditBox& box) { box.show(); }, 1},
    {"ShownThenGivenItsText", [](EditBox& box) { box.hide(); }, showWithText, 1},
    {"GivenTextWhileShown", [](EditBox&) {}, [](EditBox& box) { box.setText("a fault"); }, 1},
    {"GivenTheSameTextAgain", [](EditBox& box) { box.setText("a fault"); },
     [](EditBox& box) { box.setText("a fault"); }, 1},
    {"Hidden", [](EditBox&) {}, [](EditBox& box) { box.hide(); }, 0},
    {"GivenTextWhileHidden", [](EditBox& box) { box.hide(); }, [](EditBox& box) { box.setText("a fault"); }, 0},
    {"NoLongerAnAlert",
     [](EditBox& box) {
         box.setAlert(false);
         box.hide();
     },
     showWithText, 0},
};
INSTANTIATE_TEST_SUITE_P(Accessibility, AlertBox, testing::ValuesIn(alertCases), RowName());

TEST(Accessibility, ObjectKeptPastItsControlAnswersNoMore)
{
    const Apartment apartment;
    auto window = std::make_unique<TestWindow>();
    const ClickablePanel* panel = window->add<ClickablePanel>(Rect{10, 10, 100, 20}, "panel");
    ASSERT_TRUE(open(window->handle()));
    IAccessible* object = clientObject(handleOf(*panel));
    ASSERT_NE(object, nullptr);
    BSTR name = nullptr;
    ASSERT_EQ(object->get_accName(whole(), &name), S_OK);
    EXPECT_STREQ(name, L"panel");
    SysFreeString(name);

    window.reset();
    name = nullptr;
    EXPECT_TRUE(FAILED(object->get_accName(whole(), &name)));
    EXPECT_EQ(name, nullptr);
    object->Release();
}

// A screen reader's press of a panel is a click in the program's own time,
// after the request has been answered, and none while the window is
// disabled, as it is under the fault box.
TEST(Accessibility, PanelPressClicksFromTheMessageLoopWhileTheWindowIsEnabled)
{
    const Apartment apartment;
    TestWindow window;
    ClickablePanel* panel = window.add<ClickablePanel>(Rect{10, 10, 100, 20}, "panel");
    int clicks = 0;
    panel->onClick = [&clicks] { ++clicks; };
    ASSERT_TRUE(open(window.handle()));
    IAccessible* object = clientObject(handleOf(*panel));
    ASSERT_NE(object, nullptr);

    EnableWindow(window.handle(), FALSE);
    object->accDoDefaultAction(whole());
    settle();
    EXPECT_EQ(clicks, 0) << "pressed while the window was disabled";

    EnableWindow(window.handle(), TRUE);
    ASSERT_EQ(object->accDoDefaultAction(whole()), S_OK);
    EXPECT_EQ(clicks, 0) << "clicked inside the request";
    settle();
    EXPECT_EQ(clicks, 1);
    object->Release();
}

} // namespace
