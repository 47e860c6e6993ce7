// The window ping as a command, for scripts that drive a window with xdotool
// and then look at it (scripts/screenshot.sh): returns once the window has
// handled all earlier input and repainted.
//
//   window_ping WINDOW [SECONDS]
//
// WINDOW is an X window id (decimal, as xdotool prints it, or 0x hex) on the
// display DISPLAY names. Exits 0 when the window answered, 1 when it did not
// within SECONDS (default 30), 2 on wrong arguments.
#include "window_ping.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    const char* display = std::getenv("DISPLAY");
    char* end = nullptr;
    const unsigned long window = argc >= 2 ? std::strtoul(argv[1], &end, 0) : 0;
    const long seconds = argc == 3 ? std::strtol(argv[2], nullptr, 10) : 30;
    if (argc < 2 || argc > 3 || *end != '\0' || window == 0 || window > 0xFFFFFFFFul || seconds <= 0 || !display) {
        std::fprintf(stderr, "usage: DISPLAY=:N window_ping WINDOW [SECONDS]\n");
        return 2;
    }
    if (!pingWindow(display, static_cast<std::uint32_t>(window), std::chrono::seconds(seconds))) {
        std::fprintf(stderr, "window_ping: window %lu did not answer within %ld s\n", window, seconds);
        return 1;
    }
    return 0;
}
