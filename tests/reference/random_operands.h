#pragma once

#include "operation_case.h"

#include <cstdint>
#include <random>

// Operands drawn to reach every region of the extended format, not only its
// middle: results that overflow or land among the subnormals, exact halfway
// cases (short significands), cancellation (close magnitudes), signed zeros,
// infinities, NaNs and the encodings the x87 rejects. The same seed gives the
// same operands on every CPU.
class RandomOperands {
public:
    explicit RandomOperands(std::uint64_t seed) : engine(seed) {}

    OperationCase caseFor(Operation operation);

private:
    std::uint64_t draw() { return engine(); }
    std::uint64_t below(std::uint64_t bound) { return draw() % bound; }

    std::uint64_t significand();
    Extended withExponent(int exponent);
    OperationCase drawCase(Operation operation);
    Extended special();
    Extended operand(int exponent);
    std::int64_t integer();

    std::mt19937_64 engine;
};
