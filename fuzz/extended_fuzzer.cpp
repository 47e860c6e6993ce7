// Any two 80-bit patterns through every operation of the extended type and
// through the x87 unit: the results must have the same bits.
#include "x87_outcome.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

Extended extendedAt(const std::uint8_t* bytes)
{
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, bytes, sizeof significand);
    std::memcpy(&signAndExponent, bytes + sizeof significand, sizeof signAndExponent);
    return Extended::fromBits(signAndExponent, significand);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 20)
        return 0;
    OperationCase c;
    c.a = extendedAt(data);
    c.b = extendedAt(data + 10);
    std::memcpy(&c.integer, data, sizeof c.integer);
    for (Operation operation : everyOperation)
        if (extendedOutcome(operation, c) != x87Outcome(operation, c))
            __builtin_trap();
    return 0;
}
