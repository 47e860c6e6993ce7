#pragma once

#include "canvas.h"
#include "form.h"
#include "geometry.h"
#include "win32_widgets.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Driving the Win32 front end as a user would, and reading what it shows.

// Names a case of a table after its row's `name`.
struct RowName {
    template <typename Row>
    std::string operator()(const testing::TestParamInfo<Row>& row) const
    {
        return row.param.name;
    }
};

// Runs the message loop until `condition` holds; false if it did not within
// `milliseconds`.
bool waitUntil(const std::function<bool()>& condition, int milliseconds = 5000);
// Runs the message loop until no message has come for a short while.
void settle();

// Shows `window` and waits until it is the active window, as the system
// makes a window that a program shows.
bool open(HWND window);

// The system's own input, at `at` in `window`'s client coordinates: the
// pointer moves there, then the button goes down or up with the keys `held`
// (VK_SHIFT, VK_CONTROL, VK_MENU) held down around it. (Wine takes the
// keys' state from the X server whenever the pointer moves.)
void mouseDown(HWND window, Point at, DWORD downFlag = MOUSEEVENTF_LEFTDOWN, const std::vector<WORD>& held = {});
void mouseUp(HWND window, Point at, DWORD upFlag = MOUSEEVENTF_LEFTUP, const std::vector<WORD>& held = {});
void click(HWND window, Point at);
void click(HWND window); // at its centre
// The wheel turned by `delta` (WHEEL_DELTA a notch, positive away from the
// user) with the pointer at `window`'s centre.
void turnWheel(HWND window, int delta);
// A key pressed and released, with Shift held when `shifted`.
void key(WORD virtualKey, bool shifted = false);

// The pixels `window` shows, 0x00RRGGBB row by row: its own, read back
// from its device context, as last painted.
std::vector<std::uint32_t> shownPixels(HWND window);
std::uint32_t shownPixel(HWND window, Point at);
// The colour part of a canvas's pixels, to compare with them.
std::vector<std::uint32_t> colourOf(const Canvas& canvas);
// Whether two pictures `width` wide are the same; if not, how many pixels
// differ and where the first one is.
testing::AssertionResult samePicture(const std::vector<std::uint32_t>& shown,
                                     const std::vector<std::uint32_t>& expected, int width);

// Where a window lies in its parent's client area.
Rect placeOf(HWND window);
bool hasStyle(HWND window, LONG_PTR style);

// A small window of its own, at the layout's own scale (text 16 high at 120
// pixels per inch): controls are placed as given.
class TestWindow : public Form {
public:
    TestWindow() : Form({.caption = "test", .frame = {100, 100, 400, 300}}) {}
    HWND handle() const { return windowOf(*this).handle(); }
};

// Closes every fault box as soon as it is open, with OK, and keeps what each
// one showed and what it did to the program's windows.
class FaultBoxWatcher {
public:
    struct Seen {
        std::wstring caption;
        std::wstring text;
        bool stopIcon;                   // the system's stop (hand) icon
        std::vector<int> buttons;        // the identifiers of its buttons
        HWND owner;
        std::vector<HWND> enabledWindows; // the program's top-level windows left enabled, itself aside
    };

    FaultBoxWatcher();
    ~FaultBoxWatcher();
    FaultBoxWatcher(const FaultBoxWatcher&) = delete;
    FaultBoxWatcher& operator=(const FaultBoxWatcher&) = delete;

    std::vector<Seen> boxes;

private:
    static void CALLBACK poll(HWND, UINT, UINT_PTR, DWORD);
    void acceptOpenBox();

    UINT_PTR timer;
    HWND answered = nullptr; // the box last closed, which may still show for a moment
};
