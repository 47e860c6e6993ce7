#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// A child process started with the given arguments and DISPLAY.
class ChildProcess {
public:
    // `inheritedFd`, when given, stays open in the child.
    ChildProcess(const std::vector<std::string>& argv, const std::string& display, int inheritedFd = -1);
    ~ChildProcess(); // kills the child if it still runs
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool running();
    // The exit status once the child ends within `timeout`; -1 when it did not
    // end, 128 + signal when a signal ended it.
    int waitForExit(std::chrono::milliseconds timeout);

private:
    int pid = -1;
    int status = -1;
};

struct Rgb {
    std::uint8_t r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct WindowSize {
    int width = 0, height = 0;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
    friend std::ostream& operator<<(std::ostream& out, const WindowSize& size)
    {
        return out << size.width << "x" << size.height;
    }
};

// A screenshot of one window's contents, top-left at the window's client origin.
struct Screenshot {
    int width = 0, height = 0;
    std::vector<std::uint8_t> ppm; // the binary PPM as taken, kept for saving
    std::vector<Rgb> pixels;       // row by row

    Rgb at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    void savePng(const std::string& path) const;
};

// An X server of its own (Xvfb on a free display, -noreset) with a window
// manager, so that windows are activated and closed as on a desktop.
class XSession {
public:
    XSession();

    const std::string& display() const { return displayName; }

    // Runs `command` (a shell command line) on this display; returns its output.
    std::string run(const std::string& command) const;

    // The visible windows whose title is exactly `title`.
    std::vector<std::string> windowsTitled(const std::string& title) const;
    // Waits until exactly `count` such windows exist; false on timeout.
    bool waitForWindows(const std::string& title, std::size_t count, std::chrono::milliseconds timeout) const;

    // Waits until the program has handled the input sent before, and painted
    // what it asked for, however slow it is.
    void settle(const std::string& window) const;
    Screenshot screenshot(const std::string& window) const; // once settled
    WindowSize clientSize(const std::string& window) const; // once settled
    // The values of a window's property of 32-bit numbers; none when it has none.
    std::vector<std::uint32_t> property32(const std::string& window, const std::string& name) const;

    void key(const std::string& window, const std::string& keys) const;
    void type(const std::string& window, const std::string& text) const;
    void click(const std::string& window, int x, int y) const;
    void mouseDown(const std::string& window, int x, int y) const;
    void mouseUp() const;

private:
    void activate(const std::string& window) const;
    void moveTo(const std::string& window, int x, int y) const;

    std::unique_ptr<ChildProcess> server; // Xvfb
    std::string displayName;              // ":N"
    std::unique_ptr<ChildProcess> windowManager;
};
