#pragma once

#include "extended.h"

#include <cstdint>
#include <random>

enum class Operation { multiply, divide, add, subtract, compare, roundToInt32, fromInt64 };

// The operands of one operation: `a` and `b`, or `integer` for fromInt64.
struct OperationCase {
    Extended a, b;
    std::int64_t integer = 0;
};

// Operands drawn to reach every region of the extended format, not only its
// middle: results that overflow or land among the subnormals, exact halfway
// cases (short significands), cancellation (close magnitudes), signed zeros,
// infinities and NaNs. The same seed gives the same operands on every CPU.
class RandomOperands {
public:
    // `numbersOnly` leaves out NaNs and the encodings the x87 rejects, for a
    // reference that has no such values.
    RandomOperands(std::uint64_t seed, bool onlyNumbers) : engine(seed), numbersOnly(onlyNumbers) {}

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
    bool numbersOnly;
};
