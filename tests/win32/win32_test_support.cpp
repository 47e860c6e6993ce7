/*
 * Plays the user for window tests: it injects mouse and keyboard input through the system, runs
 * the thread's messages until they go quiet, and reads back pixels, places and styles. The input
 * helpers build INPUT records and pass them to send, which settles before returning, so a test can
 * check the result straight after the call. FaultBoxWatcher works from a thread timer, because a
 * message box blocks its caller but still dispatches timer messages in its own loop. The timer
 * callback reaches its watcher through the shared pointer watching, which holds one at a time.
 */
#include "win32_test_support.h"

#include "win32_front_end.h"
#include "win32_gdi.h"
#include "win32_text.h"

#include <algorithm>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

constexpr DWORD quietMilliseconds = 30; // no message for this long: the program has settled
// What wakes a waiting test: anything but a timer, which may tick for ever.
constexpr DWORD activity = QS_ALLINPUT & ~QS_TIMER;

void send(std::vector<INPUT> inputs)
{
    // One call inserts the whole sequence, so no other input can fall between a held key and the
    // event it modifies.
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    settle();
}

INPUT mouseInput(DWORD flags)
{
    // The position stays zero and no move flag is set, so a button or wheel event happens where
    // the pointer already is; hence pointAt comes first.
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    return input;
}

INPUT keyInput(WORD virtualKey, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

// `input` with the keys `held` going down before it, and up after it in the
// same order. (So Alt comes up last, after another key: alone, pressed and
// released, it would open the window's menu.)
std::vector<INPUT> holding(const std::vector<WORD>& held, INPUT input)
{
    std::vector<INPUT> inputs;
    for (WORD down : held)
        inputs.push_back(keyInput(down, false));
    inputs.push_back(input);
    for (WORD up : held)
        inputs.push_back(keyInput(up, true));
    return inputs;
}

void pointAt(HWND window, Point at)
{
    POINT screen{at.x, at.y};
    ClientToScreen(window, &screen);
    SetCursorPos(screen.x, screen.y);
    settle();
}

Point centreOf(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    return {client.right / 2, client.bottom / 2};
}

// A timer callback gets no pointer from its creator, so poll finds the object here.
FaultBoxWatcher* watching = nullptr; // the watcher whose timer runs

} // namespace

bool waitUntil(const std::function<bool()>& condition, int milliseconds)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        processPendingMessages();
        // Tested before the deadline, so the condition gets at least one try even with a limit of
        // 0.
        if (condition())
            return true;
        if (Clock::now() > deadline)
            return false;
        // Wakes after 10 ms even without a message, since the condition may depend on something
        // that sends none.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

void settle()
{
    // With no handles to wait for, WAIT_OBJECT_0 means that a message came. Timers are left out:
    // the watcher's 10 ms tick would keep breaking the 30 ms of quiet.
    do
        processPendingMessages();
    while (MsgWaitForMultipleObjects(0, nullptr, FALSE, quietMilliseconds, activity) == WAIT_OBJECT_0);
}

bool open(HWND window)
{
    ShowWindow(window, SW_SHOWNORMAL);
    SetForegroundWindow(window);
    // The foreground window is system-wide, the active one belongs to this thread's queue; both
    // must be this window before input is sent.
    const bool active = waitUntil([window] { return GetForegroundWindow() == window && GetActiveWindow() == window; });
    settle();
    return active;
}

void mouseDown(HWND window, Point at, DWORD downFlag, const std::vector<WORD>& held)
{
    pointAt(window, at);
    // The held keys are up again on return while the button stays down, so a drag with Shift must
    // pass it to mouseUp too.
    send(holding(held, mouseInput(downFlag)));
}

void mouseUp(HWND window, Point at, DWORD upFlag, const std::vector<WORD>& held)
{
    pointAt(window, at);
    send(holding(held, mouseInput(upFlag)));
}

void click(HWND window, Point at)
{
    mouseDown(window, at);
    mouseUp(window, at);
}

void click(HWND window)
{
    click(window, centreOf(window));
}

void turnWheel(HWND window, int delta)
{
    pointAt(window, centreOf(window));
    INPUT input = mouseInput(MOUSEEVENTF_WHEEL);
    // A negative delta keeps its bits: -120 becomes 0xFFFFFF88, which the system reads as signed.
    input.mi.mouseData = static_cast<DWORD>(delta);
    send({input});
}

void key(WORD virtualKey, bool shifted)
{
    const std::vector<WORD> held = shifted ? std::vector<WORD>{VK_SHIFT} : std::vector<WORD>{};
    std::vector<INPUT> inputs = holding(held, keyInput(virtualKey, false));
    // The release goes right after the press and before Shift comes up: with Shift, index 2 of
    // Shift down, key down, Shift up; without it, index 1, the end.
    inputs.insert(inputs.begin() + static_cast<std::ptrdiff_t>(held.size()) + 1, keyInput(virtualKey, true));
    send(inputs);
}

std::vector<std::uint32_t> shownPixels(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    const Size size{client.right, client.bottom};
    const DibSection copy(size);
    const MemoryDC dc;
    {
        const Selected selected(dc, copy.bitmap.get());
        const WindowDC shown(window);
        BitBlt(dc, 0, 0, size.width, size.height, shown, 0, 0, SRCCOPY);
        // GDI may batch its calls; the copy must be finished before the bitmap's memory is read
        // directly.
        GdiFlush();
    }
    std::vector<std::uint32_t> pixels(copy.pixels, copy.pixels + static_cast<std::ptrdiff_t>(size.width) * size.height);
    for (std::uint32_t& pixel : pixels)
        pixel &= 0x00FFFFFFu;
    return pixels;
}

std::uint32_t shownPixel(HWND window, Point at)
{
    RECT client;
    GetClientRect(window, &client);
    // `at` must lie inside the client area; in one 400 wide, (3, 2) is index 803.
    return shownPixels(window)[static_cast<std::size_t>(at.y * client.right + at.x)];
}

std::vector<std::uint32_t> colourOf(const Canvas& canvas)
{
    const Size size = canvas.size();
    std::vector<std::uint32_t> pixels(canvas.pixels(),
                                      canvas.pixels() + static_cast<std::ptrdiff_t>(size.width) * size.height);
    for (std::uint32_t& pixel : pixels)
        pixel &= 0x00FFFFFFu;
    return pixels;
}

testing::AssertionResult samePicture(const std::vector<std::uint32_t>& shown,
                                     const std::vector<std::uint32_t>& expected, int width)
{
    if (shown.size() != expected.size())
        return testing::AssertionFailure() << shown.size() << " pixels shown, " << expected.size() << " expected";
    std::size_t first = shown.size(), differing = 0;
    for (std::size_t k = 0; k < shown.size(); ++k) {
        if (shown[k] != expected[k]) {
            first = std::min(first, k);
            ++differing;
        }
    }
    if (differing == 0)
        return testing::AssertionSuccess();
    // Undoes the row-by-row index: 803 at width 400 gives (3, 2).
    const int x = static_cast<int>(first) % width, y = static_cast<int>(first) / width;
    return testing::AssertionFailure() << differing << " pixels differ, the first at (" << x << ", " << y
                                       << "): shown " << std::hex << shown[first] << ", expected " << expected[first];
}

Rect placeOf(HWND window)
{
    RECT place;
    GetWindowRect(window, &place);
    // Maps the rectangle as two corner points from the screen; when GetParent gives null, they
    // stay screen coordinates.
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&place), 2);
    return fromWin32(place);
}

bool hasStyle(HWND window, LONG_PTR style)
{
    // Every bit of `style` must be set, which matters for a style of several bits such as
    // WS_CAPTION.
    return (GetWindowLongPtrW(window, GWL_STYLE) & style) == style;
}

FaultBoxWatcher::FaultBoxWatcher() : timer(SetTimer(nullptr, 0, 10, &poll))
{
    watching = this;
}

FaultBoxWatcher::~FaultBoxWatcher()
{
    KillTimer(nullptr, timer);
    watching = nullptr;
}

void CALLBACK FaultBoxWatcher::poll(HWND, UINT, UINT_PTR, DWORD)
{
    // KillTimer leaves a tick already posted in the queue, so poll can still run after the watcher
    // is gone.
    if (watching)
        watching->acceptOpenBox();
}

// A message box is a dialog of the system's class "#32770"; its text is the
// static control 0xFFFF.
void FaultBoxWatcher::acceptOpenBox()
{
    const HWND box = FindWindowW(L"#32770", nullptr);
    // The posted OK takes effect later, so the next tick may meet the same box; `answered` keeps
    // it from being recorded twice. The thread check passes over other programs' dialogs.
    if (!box || box == answered || !IsWindowVisible(box) ||
        GetWindowThreadProcessId(box, nullptr) != GetCurrentThreadId())
        return;
    answered = box;
    Seen seen{windowText(box), {}, false, {}, GetWindow(box, GW_OWNER), {}};
    wchar_t text[256] = {};
    GetDlgItemTextW(box, 0xFFFF, text, 256);
    seen.text = text;
    // The system's icons are shared, so comparing handles is enough.
    const HICON stop = LoadIconW(nullptr, IDI_HAND);
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t kind[32] = {};
        GetClassNameW(child, kind, 32);
        if (std::wstring(kind) == L"Button")
            seen.buttons.push_back(GetDlgCtrlID(child));
        if (std::wstring(kind) == L"Static" && reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0)) == stop)
            seen.stopIcon = true;
    }
    // Read while the box is still open, as closing it can enable its owner again.
    for (const Win32Window* form : Win32Window::all()) {
        if (IsWindowEnabled(form->handle()))
            seen.enabledWindows.push_back(form->handle());
    }
    boxes.push_back(seen);
    // Posted, not sent, so the box closes from its own loop after this callback has returned.
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}
