// Seven texts, separated by newlines, as the seven input boxes of one press
// of "grafico": read, validate, iterate and round. Whatever they hold, the
// run must stay inside the series and end normally or with one of the faults.
#include "fake_window.h"
#include "faults.h"
#include "simulation.h"
#include "state.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FakeWindow window;
    static const InputWindowAttachment attachment(window);
    window.calls.clear(); // only this run's

    std::string_view rest(reinterpret_cast<const char*>(data), size);
    for (std::string& text : window.texts) {
        const std::size_t end = rest.find('\n');
        text = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    try {
        arrotonda();
    } catch (const FloatingPointFault&) {
    }
    if (stato.i > seriesCapacity)
        __builtin_trap();
    return 0;
}
