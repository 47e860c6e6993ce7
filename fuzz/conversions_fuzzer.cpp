// Any text through both conversions, and each real on through the store and
// the rounding that the program applies to it.
#include "conversions.h"
#include "faults.h"
#include "real6.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const RealReading real = valreale(text);
    const IntegerReading integer = valintero(text);
    if (real.status < 0 || integer.status < 0 || static_cast<std::size_t>(real.status) > size + 1)
        __builtin_trap();

    Real6 field;
    try {
        salva6(field, real.value);
        intero(carica6(field));
    } catch (const FloatingPointFault&) {
        // Both faults are part of the contract.
    }
    // The text strintero writes reads back as the same number, cleanly.
    const IntegerReading again = valintero(strintero(integer.value));
    if (again.value != integer.value || again.status != 0)
        __builtin_trap();
    return 0;
}
