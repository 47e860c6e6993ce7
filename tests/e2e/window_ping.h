#pragma once

#include <chrono>
#include <cstdint>
#include <string>

// Sends the window a _NET_WM_PING, as a window manager does, and waits for
// its reply. The program answers from its event loop, after the input events
// that reached it before and the repaints they asked for: a reply means the
// window shows the effect of all earlier input, however slow the program (an
// emulated CPU, a loaded machine). False when no reply came within `timeout`.
bool pingWindow(const std::string& display, std::uint32_t window, std::chrono::milliseconds timeout);
