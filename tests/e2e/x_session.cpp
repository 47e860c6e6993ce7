/*
 * Gives the end-to-end tests an X server of their own and drives a program's window in it through
 * command-line tools. The session starts Xvfb, learns the display number from a pipe, and then
 * starts openbox there, since window activation and frames depend on a window manager. Tool calls
 * go through a shell with DISPLAY set to that number. Input is sent without waiting for its
 * effect; screenshots, size queries and activation ping the window first, so they come after the
 * earlier input has been handled. Servers and programs are held as child processes that are killed
 * and reaped on destruction.
 */
#include "x_session.h"
#include "window_ping.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// Forks and execs `argv` with DISPLAY set; `keepFd` stays open in the child.
int spawn(const std::vector<std::string>& argv, const std::string& display, int keepFd)
{
    const int pid = fork();
    // The parent leaves here with the pid; everything below runs in the child alone.
    if (pid != 0)
        return pid;
    // An empty display leaves DISPLAY as inherited, which is how Xvfb itself is started.
    if (!display.empty())
        setenv("DISPLAY", display.c_str(), 1);
    unsetenv("QT_QPA_PLATFORM"); // the real X server, whatever the test runs under
    const int devNull = open("/dev/null", O_RDWR);
    // Standard error is not redirected, so the child's complaints still reach the test's output.
    dup2(devNull, STDIN_FILENO);
    dup2(devNull, STDOUT_FILENO);
    // Clears close-on-exec in the child's copy only; the parent's descriptor keeps the flag, so
    // children started later don't inherit it.
    if (keepFd >= 0)
        fcntl(keepFd, F_SETFD, 0);
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    // Reached only when execvp fails. _exit skips the exit handlers and stdio buffers copied from
    // the parent, which would otherwise run or be written twice; 127 is the shell's code for a
    // command not found.
    _exit(127);
}

std::string shellQuote(const std::string& text)
{
    // Within single quotes the shell leaves all but the quote itself alone, so each quote closes
    // the string, adds an escaped one and reopens it: it's becomes 'it'\''s'.
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::vector<std::uint8_t> readAll(FILE* pipe)
{
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        bytes.insert(bytes.end(), buffer, buffer + n);
    return bytes;
}

// Parses a binary PPM (P6, maxval 255).
Screenshot parsePpm(std::vector<std::uint8_t> bytes)
{
    Screenshot shot;
    std::istringstream header(std::string(reinterpret_cast<const char*>(bytes.data()), std::min<std::size_t>(bytes.size(), 64)));
    std::string magic;
    int maxValue = 0;
    header >> magic >> shot.width >> shot.height >> maxValue;
    // One whitespace byte separates the header from the pixels. For "P6 600 400 255" the numbers
    // end at offset 14, so the pixels start at 15 and the file needs at least 15 + 720000 bytes.
    const auto dataStart = static_cast<std::size_t>(header.tellg()) + 1;
    const auto count = static_cast<std::size_t>(shot.width) * static_cast<std::size_t>(shot.height);
    if (magic != "P6" || maxValue != 255 || bytes.size() < dataStart + 3 * count)
        throw std::runtime_error("screenshot is not a 24-bit PPM");
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint8_t* p = &bytes[dataStart + 3 * k];
        shot.pixels.push_back({p[0], p[1], p[2]});
    }
    // The original bytes are kept because savePng pipes them out unchanged; the move must come
    // after the last read of them.
    shot.ppm = std::move(bytes);
    return shot;
}

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::string& display, int inheritedFd)
    : pid(spawn(argv, display, inheritedFd))
{
}

ChildProcess::~ChildProcess()
{
    // running() also reaps a child that has already ended, so the signal goes only to one not yet
    // collected. The blocking waitpid then leaves no zombie behind.
    if (running()) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

bool ChildProcess::running()
{
    return waitForExit(0ms) < 0;
}

// Returns the exit code, 128 plus the signal number for a killed child (SIGKILL gives 137), or a
// negative value if it still runs at the deadline. The result is stored, since a pid can be reaped
// only once. Polling comes before the deadline check, so a zero timeout still looks once.
int ChildProcess::waitForExit(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (status < 0) {
        int raw = 0;
        if (waitpid(pid, &raw, WNOHANG) == pid)
            status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        else if (std::chrono::steady_clock::now() >= deadline)
            break;
        else
            std::this_thread::sleep_for(20ms);
    }
    return status;
}

void Screenshot::savePng(const std::string& path) const
{
    // -strip drops the time stamps, so the same picture gives the same file.
    FILE* pipe = popen(("convert ppm:- -strip " + shellQuote(path)).c_str(), "w");
    if (!pipe)
        return;
    std::fwrite(ppm.data(), 1, ppm.size(), pipe);
    pclose(pipe);
}

XSession::XSession()
{
    // Xvfb picks a free display itself and writes its number to the pipe.
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    // -noreset keeps the server from resetting when its last client disconnects, as the
    // short-lived tools here do constantly.
    const std::vector<std::string> xvfb = {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                           "1280x1024x24", "-noreset", "-nolisten", "tcp"};
    server = std::make_unique<ChildProcess>(xvfb, "", fds[1]);
    // With the parent's write end closed, the death of Xvfb shows up as end of file on the pipe
    // instead of a wait for the full timeout.
    close(fds[1]);
    // Xvfb writes the number and the newline separately, and dies if the pipe
    // is closed in between: read up to the newline.
    std::string number;
    for (char c = 0; c != '\n';) {
        pollfd ready{fds[0], POLLIN, 0};
        if (poll(&ready, 1, 20000) <= 0 || read(fds[0], &c, 1) != 1)
            throw std::runtime_error("Xvfb did not start");
        number += c;
    }
    close(fds[0]);
    displayName = ":" + std::to_string(std::atoi(number.c_str()));

    windowManager = std::make_unique<ChildProcess>(std::vector<std::string>{"openbox"}, displayName);
    // Openbox sets this root property once it manages the display. Up to 100 tries, 50 ms apart,
    // give it time to do so.
    for (int k = 0; k < 100 && run("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") == std::string::npos; ++k)
        std::this_thread::sleep_for(50ms);
}

std::string XSession::run(const std::string& command) const
{
    // The DISPLAY prefix covers one simple command, so a pipeline or list would not get it
    // throughout. Callers quote their own arguments. Errors are discarded, and a failed command
    // usually just yields empty output.
    FILE* pipe = popen(("DISPLAY=" + displayName + " " + command + " 2>/dev/null").c_str(), "r");
    if (!pipe)
        return {};
    const std::vector<std::uint8_t> bytes = readAll(pipe);
    pclose(pipe);
    return {bytes.begin(), bytes.end()};
}

std::vector<std::string> XSession::windowsTitled(const std::string& title) const
{
    // The anchors demand the whole title, but xdotool reads it as a regular expression, so special
    // characters in it keep their meaning.
    std::istringstream ids(run("xdotool search --onlyvisible --name " + shellQuote("^" + title + "$")));
    std::vector<std::string> windows;
    for (std::string id; ids >> id;)
        windows.push_back(id);
    return windows;
}

bool XSession::waitForWindows(const std::string& title, std::size_t count, std::chrono::milliseconds timeout) const
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The count must match exactly: 0 waits for windows to go, 2 for a message box beside the main
    // window.
    while (windowsTitled(title).size() != count) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

void XSession::settle(const std::string& window) const
{
    // The first reply comes after the input, the second after the events the
    // program posted to itself while it handled the input.
    for (int round = 0; round < 2; ++round)
        if (!pingWindow(displayName, static_cast<std::uint32_t>(std::stoul(window)), 30s))
            throw std::runtime_error("the window did not answer a ping within 30 s");
}

Screenshot XSession::screenshot(const std::string& window) const
{
    settle(window);
    // A depth of 8 gives the maximum value 255 that parsePpm insists on.
    FILE* pipe = popen(("DISPLAY=" + displayName + " import -window " + window + " -depth 8 ppm:-").c_str(), "r");
    if (!pipe)
        throw std::runtime_error("import failed");
    std::vector<std::uint8_t> bytes = readAll(pipe);
    pclose(pipe);
    return parsePpm(std::move(bytes));
}

WindowSize XSession::clientSize(const std::string& window) const
{
    settle(window);
    // xdotool writes lines such as WIDTH=542 and HEIGHT=447.
    std::istringstream lines(run("xdotool getwindowgeometry --shell " + window));
    WindowSize size;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("WIDTH="))
            size.width = std::stoi(line.substr(6));
        else if (line.starts_with("HEIGHT="))
            size.height = std::stoi(line.substr(7));
    }
    return size;
}

std::vector<std::uint32_t> XSession::property32(const std::string& window, const std::string& name) const
{
    // xprop writes the name, then the values in decimal, separated by commas.
    std::istringstream words(run("xprop -id " + window + " -notype -f " + name + " 32c ' $0+' " + name));
    std::string shownName;
    words >> shownName;
    std::vector<std::uint32_t> values;
    // For "0, 0, 20, 4" each pass reads a number and drops the comma after it. Text that is no
    // number ends the loop, so an absent property gives an empty vector.
    for (std::uint32_t value; words >> value; words.ignore(1))
        values.push_back(value);
    return values;
}

// The window manager makes a window active before the program hears of it;
// keys sent in between reach no control (under Wine, a window not yet
// activated has given the focus to none).
void XSession::activate(const std::string& window) const
{
    run("xdotool windowactivate --sync " + window);
    settle(window);
}

void XSession::key(const std::string& window, const std::string& keys) const
{
    activate(window);
    // The keys stay unquoted so that "Tab Return" reaches xdotool as two keys pressed in turn.
    run("xdotool key --clearmodifiers " + keys);
}

void XSession::type(const std::string& window, const std::string& text) const
{
    activate(window);
    run("xdotool type --delay 20 " + shellQuote(text));
}

void XSession::moveTo(const std::string& window, int x, int y) const
{
    run("xdotool mousemove --sync --window " + window + " " + std::to_string(x) + " " + std::to_string(y));
}

void XSession::click(const std::string& window, int x, int y) const
{
    // Coordinates count from the window's top left corner. The button event itself names no
    // window, so the pointer has to be there first.
    moveTo(window, x, y);
    run("xdotool click 1");
}

void XSession::mouseDown(const std::string& window, int x, int y) const
{
    moveTo(window, x, y);
    run("xdotool mousedown 1");
}

void XSession::mouseUp() const
{
    run("xdotool mouseup 1");
}
