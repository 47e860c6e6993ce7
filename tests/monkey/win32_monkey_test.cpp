// A seeded monkey on the Win32 front end: thousands of random user events on
// the real main window, through the system's own input (SendInput): nasty
// texts pasted or typed into the boxes, presets, "grafico" by key and by
// click, every mouse button pressed and released in and around the plot, Tab.
// After every press of "grafico" the window must be in a legal state; fault
// boxes are accepted and context menus closed as they appear.
#include "main_window_fixture.h"

#include "validation_messages.h"
#include "win32_front_end.h"
#include "win32_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

const std::wstring messages[] = {
    widen(validation_messages::constantA), widen(validation_messages::constantB),
    widen(validation_messages::constantC), widen(validation_messages::constantF),
    widen(validation_messages::iterationCount),
};

const std::vector<std::wstring> nastyTexts = {
    L"", L" ", L"   ", std::wstring(10000, L'9'), L"1e4000", L"1e5000", L"-1e-5000", L"$FFFFFFFFF", L"2147483648",
    L"-2147483649", L"\u00E8\u20AC", L"1.1\u00A0", L"\t1", L"1\x01", L"\x7F", L"1,1", L"1.1 ", L"-5x",
    L"1.1", L"0.001", L"0.99", L"0.0002", L"80", L"70", L"500",       // the presets
    L"1.4999", L"1.5", L"1", L"0.9", L"0.01", L"1e39", L"-0",          // bounds and overflow
    L"3e9", L"-3e9", L"1e30", L"-1e30", L"1e38", L"2000", L"-80", L"0", // huge and negative populations
    L"-5", L"1", L"19999", L"20000", L"50000", L"2147483647", L"$7FFFFFFF",
};

unsigned environmentNumber(const char* name, unsigned otherwise)
{
    const char* given = std::getenv(name);
    return given && *given ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : otherwise;
}

// The input reaches the queue at once; what it sets off, a repaint, a
// context menu or a fault box included, is done before this returns.
void deliver(std::vector<INPUT> inputs)
{
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    do
        processPendingMessages();
    while (GetQueueStatus(QS_ALLINPUT) != 0);
}

INPUT keyInput(WORD virtualKey, DWORD flags = 0)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = flags;
    return input;
}

// `key` pressed and released while the keys `held` are down.
void press(WORD key, const std::vector<WORD>& held = {})
{
    std::vector<INPUT> inputs;
    for (WORD down : held)
        inputs.push_back(keyInput(down));
    inputs.push_back(keyInput(key));
    inputs.push_back(keyInput(key, KEYEVENTF_KEYUP));
    for (auto up = held.rbegin(); up != held.rend(); ++up)
        inputs.push_back(keyInput(*up, KEYEVENTF_KEYUP));
    deliver(inputs);
}

// Each UTF-16 unit of `text` typed as a character of its own.
void type(const std::wstring& text)
{
    std::vector<INPUT> inputs;
    for (wchar_t unit : text) {
        INPUT input = keyInput(0, KEYEVENTF_UNICODE);
        input.ki.wScan = unit;
        inputs.push_back(input);
        input.ki.dwFlags |= KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    deliver(inputs);
}

// A mouse button goes down or up at `at`, in `window`'s client coordinates,
// while the keys `held` are down.
void mouseButton(HWND window, Point at, DWORD flag, const std::vector<WORD>& held = {})
{
    POINT screen{at.x, at.y};
    ClientToScreen(window, &screen);
    SetCursorPos(screen.x, screen.y);
    std::vector<INPUT> inputs;
    for (WORD down : held)
        inputs.push_back(keyInput(down));
    INPUT button{};
    button.type = INPUT_MOUSE;
    button.mi.dwFlags = flag;
    inputs.push_back(button);
    for (auto up = held.rbegin(); up != held.rend(); ++up)
        inputs.push_back(keyInput(*up, KEYEVENTF_KEYUP));
    deliver(inputs);
}

void leftClick(HWND window, Point at)
{
    mouseButton(window, at, MOUSEEVENTF_LEFTDOWN);
    mouseButton(window, at, MOUSEEVENTF_LEFTUP);
}

Point centreOf(const Rect& r)
{
    return {r.left + r.width / 2, r.top + r.height / 2};
}

// Wine's desktop process opens the clipboard for a moment after each change,
// to offer it to X; until it closes it, nobody else can open it.
bool toClipboard(HWND owner, const std::wstring& text)
{
    if (!waitUntil([owner] { return OpenClipboard(owner) != FALSE; }, 2000))
        return false;
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::copy_n(text.c_str(), text.size() + 1, static_cast<wchar_t*>(GlobalLock(memory)));
    GlobalUnlock(memory);
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, memory); // the clipboard owns it now
    CloseClipboard();
    return true;
}

// A right click on an edit box opens its context menu, which runs a loop of
// its own; this closes any such menu as soon as it is open, as a user would
// with Escape.
class MenuCloser {
public:
    MenuCloser() : timer(SetTimer(nullptr, 0, 10, &poll)) {}
    ~MenuCloser() { KillTimer(nullptr, timer); }
    MenuCloser(const MenuCloser&) = delete;
    MenuCloser& operator=(const MenuCloser&) = delete;

private:
    static void CALLBACK poll(HWND, UINT, UINT_PTR, DWORD)
    {
        GUITHREADINFO thread{};
        thread.cbSize = sizeof(thread);
        if (GetGUIThreadInfo(GetCurrentThreadId(), &thread) && (thread.flags & GUI_INMENUMODE))
            EndMenu();
    }

    UINT_PTR timer;
};

// What the model may leave the window showing.
struct WindowState {
    bool plotVisible;
    bool errorVisible;
    std::wstring errorText;
    bool operator==(const WindowState&) const = default;
};

bool legal(const WindowState& s)
{
    if (s.plotVisible == s.errorVisible)
        return false;
    return s.plotVisible || std::find(std::begin(messages), std::end(messages), s.errorText) != std::end(messages);
}

class Win32Monkey : public MainWindowFixture {
protected:
    WindowState state() const
    {
        return {IsWindowVisible(handleOf(*form->Image1)) != FALSE, IsWindowVisible(handleOf(*form->Edit8)) != FALSE,
                windowText(handleOf(*form->Edit8))};
    }

    void putText(std::mt19937& random);
    void mouseOnThePlot(std::mt19937& random);
};

// Into a random input box: a nasty text pasted over the whole content, or,
// when short, typed where a click put the caret.
void Win32Monkey::putText(std::mt19937& random)
{
    EditBox* const boxes[] = {form->Edit1, form->Edit2, form->Edit3, form->Edit4, form->Edit5, form->Edit6, form->Edit7};
    const HWND box = handleOf(*boxes[random() % 7]);
    const std::wstring& text = nastyTexts[random() % nastyTexts.size()];
    leftClick(window(), centreOf(placeOf(box)));
    if (text.size() <= 12 && random() % 2) {
        type(text);
        return;
    }
    if (!toClipboard(window(), text))
        ADD_FAILURE() << "the clipboard stays open";
    // The classic edit box has no Ctrl+A: Home, then Shift+End, selects all.
    press(VK_HOME);
    press(VK_END, {VK_SHIFT});
    press('V', {VK_CONTROL});
}

// A press somewhere in or around the plot area and a release, possibly
// elsewhere, with a random button and shift state; both in the client area,
// since a press on a scroll bar holds the loop until its release.
void Win32Monkey::mouseOnThePlot(std::mt19937& random)
{
    const std::array<std::pair<DWORD, DWORD>, 3> buttons = {{{MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP},
                                                             {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP},
                                                             {MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP}}};
    const std::vector<WORD> shifts[] = {{}, {VK_SHIFT}, {VK_CONTROL}, {VK_MENU}, {VK_SHIFT, VK_CONTROL}};
    const auto& [down, up] = buttons[random() % buttons.size()];
    const std::vector<WORD>& held = shifts[random() % std::size(shifts)];
    const Rect plot = placeOf(handleOf(*form->Image1));
    RECT client;
    GetClientRect(window(), &client);
    auto somewhere = [&] {
        std::uniform_int_distribution<int> x(std::max(0, plot.left - 40), std::min<int>(client.right - 1, plot.left + plot.width + 40)),
            y(std::max(0, plot.top - 40), std::min<int>(client.bottom - 1, plot.top + plot.height + 40));
        return Point{x(random), y(random)};
    };
    mouseButton(window(), somewhere(), down, held);
    mouseButton(window(), somewhere(), up, held);
}

TEST_F(Win32Monkey, RandomUseKeepsTheWindowLegal)
{
    const unsigned seed = environmentNumber("LEPRAVO_MONKEY_SEED", 20261215u);
    const unsigned events = environmentNumber("LEPRAVO_MONKEY_EVENTS", 1000);
    std::mt19937 random(seed);
    FaultBoxWatcher watcher;
    const MenuCloser menus;
    const ClickablePanel* const panels[] = {form->Panel1, form->Panel2, form->Panel3};
    const HWND button = handleOf(*form->Button1);
    // Whether an event pressed "grafico" is what the button says, not what
    // the event meant to do: a key goes where the system has the focus.
    unsigned presses = 0;
    form->Button1->onClick = [&presses, grafico = form->Button1->onClick] {
        ++presses;
        grafico();
    };

    for (unsigned event = 0; event < events; ++event) {
        const WindowState before = state();
        const std::size_t faultsBefore = watcher.boxes.size();
        const unsigned pressesBefore = presses;
        switch (random() % 8) {
        case 0:
        case 1:
            putText(random);
            break;
        case 2:
            leftClick(window(), centreOf(placeOf(handleOf(*panels[random() % 3]))));
            break;
        case 3:
            leftClick(window(), centreOf(placeOf(button)));
            break;
        case 4:
            SetFocus(button);
            press(random() % 2 ? VK_RETURN : VK_SPACE);
            break;
        case 5:
            mouseOnThePlot(random);
            break;
        case 6:
            press(VK_TAB, random() % 2 ? std::vector<WORD>{VK_SHIFT} : std::vector<WORD>{});
            break;
        case 7:
            press(VK_RETURN);
            break;
        }
        if (presses == pressesBefore)
            continue;
        const WindowState after = state();
        const bool faulted = watcher.boxes.size() > faultsBefore;
        ASSERT_TRUE(legal(after) || (faulted && after == before))
            << "illegal state after event " << event << " (seed " << seed << "): plot " << after.plotVisible
            << ", error " << after.errorVisible << " \"" << narrow(after.errorText) << "\"";
    }
    std::printf("monkey: seed %u, %u events survived, %u presses of grafico checked, %zu fault boxes accepted\n",
                seed, events, presses, watcher.boxes.size());
}

} // namespace
