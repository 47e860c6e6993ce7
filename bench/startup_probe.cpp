// Starts a program on the current X display (no window manager) and reports
// how long it took from exec until its first top-level window was both mapped
// and drawn into, as the X server's damage events tell, and the processor
// time the program had spent by then. With --after CMD it then runs CMD (say,
// xdotool pressing a button), waits for the program to settle and reports
// its peak resident memory.
//
//   startup_probe [--after CMD] PROGRAM [ARGS...]
//   prints: startup_ms=<ms> cpu_ms=<ms> peak_kib=<KiB>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

long peakResidentKib(int pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// The processor time, user and system, that the process has spent so far.
double cpuMs(int pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The fields after the command's name, which ends in the last ')':
    // state is the 3rd field of the line, utime and stime the 14th and 15th.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int k = 3; k < 14; ++k)
        fields >> field;
    long userTicks = 0, systemTicks = 0;
    fields >> userTicks >> systemTicks;
    return 1000.0 * static_cast<double>(userTicks + systemTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Waits until some top-level window is mapped and damaged; false if the
// connection fails first.
bool waitForFirstPaint(xcb_connection_t* connection, std::uint8_t damageEvent)
{
    std::set<xcb_window_t> mapped, drawn;
    while (std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event{xcb_wait_for_event(connection), &std::free}) {
        const int type = event->response_type & 0x7F;
        xcb_window_t window = 0;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
            xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(connection);
            continue;
        }
        if (type == XCB_MAP_NOTIFY) {
            window = reinterpret_cast<xcb_map_notify_event_t*>(event.get())->window;
            mapped.insert(window);
        } else if (type == damageEvent + XCB_DAMAGE_NOTIFY) {
            window = reinterpret_cast<xcb_damage_notify_event_t*>(event.get())->drawable;
            drawn.insert(window);
        } else {
            continue;
        }
        if (mapped.count(window) && drawn.count(window))
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    int first = 1;
    const char* after = nullptr;
    if (argc > 2 && std::strcmp(argv[1], "--after") == 0) {
        after = argv[2];
        first = 3;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: startup_probe [--after CMD] PROGRAM [ARGS...]\n");
        return 2;
    }

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "startup_probe: cannot open the display\n");
        return 1;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "startup_probe: the X server has no damage extension\n");
        return 1;
    }
    free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const Clock::time_point start = Clock::now();
    const int pid = fork();
    if (pid == 0) {
        execv(argv[first], argv + first);
        _exit(127);
    }
    const bool painted = waitForFirstPaint(connection, damage->first_event);
    const double startupMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const double startupCpuMs = cpuMs(pid);

    if (painted && after) {
        if (std::system(after) != 0)
            std::fprintf(stderr, "startup_probe: '%s' failed\n", after);
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    const long peak = peakResidentKib(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(connection);
    if (!painted)
        return 1;
    std::printf("startup_ms=%.1f cpu_ms=%.0f peak_kib=%ld\n", startupMs, startupCpuMs, peak);
    return 0;
}
