// One run of arrotonda with the presets and 19999 steps, timed with the
// standard clock alone, so that the same program runs natively and, built to
// WebAssembly, under node (bench/web_model.sh compares the two). Prints the
// median time of one run: "model_run_ms=<milliseconds>".
#include "fake_window.h"
#include "simulation.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// The first runs are not timed: node compiles the WebAssembly in tiers, and
// only the hot functions reach the optimizing one, after a while.
constexpr int untimedRuns = 20;
constexpr int timedRuns = 201;

} // namespace

int main()
{
    FakeWindow window;
    const InputWindowAttachment attachment(window);
    window.texts = presetTexts;
    window.texts[6] = "19999";

    // Called through a pointer that the optimizer cannot follow: node moves a
    // function to its optimizing tier only for the next call, and a run
    // inlined into main, which is called once, would never get there.
    void (*volatile run)() = arrotonda;
    std::vector<double> milliseconds;
    for (int k = 0; k < untimedRuns + timedRuns; ++k) {
        window.calls.clear();
        const auto start = std::chrono::steady_clock::now();
        run();
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        if (k >= untimedRuns)
            milliseconds.push_back(elapsed.count());
    }
    const auto median = milliseconds.begin() + timedRuns / 2;
    std::nth_element(milliseconds.begin(), median, milliseconds.end());
    std::printf("model_run_ms=%.4f\n", *median);
}
