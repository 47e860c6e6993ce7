#include "random_operands.h"

#include <algorithm>
#include <array>

namespace {

constexpr int bias = Extended::exponentBias;
constexpr int largestExponent = Extended::maxExponent - 1; // of finite numbers
constexpr std::uint64_t integerBit = Extended::integerBit;
constexpr std::uint64_t quietBit = integerBit >> 1; // of a NaN

Extended negated(Extended x, bool negative) { return negative ? -x : x; }

} // namespace

// 64 random bits with the integer bit set; half of them short, which makes
// exact results and exact halfway cases common, and some with only one more
// bit set, which lands a lone low bit just past a halfway point. That bit is
// bit 0, one unit in the last place, half the time: the case that needs the
// sticky bit of a subnormal result.
std::uint64_t RandomOperands::significand()
{
    const std::uint64_t shape = below(8);
    if (shape == 0) {
        const std::uint64_t position = below(2) == 0 ? 0 : below(63);
        return integerBit | std::uint64_t{1} << position;
    }
    std::uint64_t bits = draw() | integerBit;
    if (shape < 4) {
        const auto kept = static_cast<int>(below(64));
        bits &= ~std::uint64_t{0} << (63 - kept);
    }
    return bits;
}

// A number at `exponent`, clamped into the format; at or below 0 a subnormal.
Extended RandomOperands::withExponent(int exponent)
{
    const std::uint64_t bits = significand();
    const bool negative = below(2) == 0;
    if (exponent <= 0) {
        const int shift = std::min(1 - exponent, 64);
        return negated(Extended::fromBits(0, shift == 64 ? 0 : bits >> shift), negative);
    }
    return negated(Extended::fromBits(static_cast<std::uint16_t>(std::min(exponent, largestExponent)), bits), negative);
}

Extended RandomOperands::special()
{
    const std::uint64_t payload = draw() & (quietBit - 1); // below the quiet bit
    const std::array<Extended, 12> specials = {
        Extended{},
        Extended::fromBits(0x0000, 1),                       // smallest subnormal
        Extended::fromBits(0x0000, ~integerBit),             // largest subnormal
        Extended::fromBits(0x0001, integerBit),              // smallest normal
        Extended::fromFields(false, largestExponent, ~std::uint64_t{0}), // largest finite
        Extended::infinity(false),
        Extended::fromFields(false, bias, integerBit),       // one
        Extended::fromBits(0x0000, integerBit | payload),    // pseudo-denormal
        Extended::fromFields(false, Extended::maxExponent, integerBit | quietBit | payload), // quiet NaN
        Extended::fromFields(false, Extended::maxExponent, integerBit | (payload | 1)),      // signalling NaN
        Extended::fromFields(false, static_cast<int>(below(Extended::maxExponent)), payload), // unnormal
        Extended::fromFields(false, Extended::maxExponent, payload | 1),                   // pseudo-NaN
    };
    const std::size_t pick = below(specials.size());
    const bool negative = below(2) == 0;
    return negated(specials[pick], negative);
}

// One operand in 16 is special; the others are numbers near `exponent`.
Extended RandomOperands::operand(int exponent)
{
    if (below(16) == 0)
        return special();
    return withExponent(exponent);
}

OperationCase RandomOperands::caseFor(Operation operation)
{
    OperationCase c = drawCase(operation);
    // Now and then the operand negated: exact cancellation, infinity minus
    // infinity, and two NaNs alike but for the sign.
    if (below(32) == 0)
        c.b = -c.a;
    return c;
}

OperationCase RandomOperands::drawCase(Operation operation)
{
    // Where the result should land: anywhere, at the bottom of the range
    // (subnormals), at the top (overflow), or near one.
    const std::uint64_t region = below(4);
    int result = bias + static_cast<int>(below(64)) - 32;
    if (region == 0)
        result = static_cast<int>(below(largestExponent + 1));
    if (region == 1)
        result = static_cast<int>(below(72)) - 66;
    if (region == 2)
        result = largestExponent - 3 + static_cast<int>(below(6));

    const int first = 1 + static_cast<int>(below(largestExponent));
    switch (operation) {
    case Operation::multiply: {
        const Extended a = operand(first);
        const Extended b = operand(result - first + bias);
        return {a, b};
    }
    case Operation::divide: {
        const Extended a = operand(first);
        const Extended b = operand(first - result + bias);
        return {a, b};
    }
    case Operation::add:
    case Operation::subtract:
    case Operation::compare: {
        // Close exponents for alignment, sticky bits and cancellation; now
        // and then the same significand with its low bits changed.
        const Extended a = operand(result);
        const int distance = static_cast<int>(below(70));
        Extended b = operand(result - distance);
        if (below(4) == 0 && a.biasedExponent() != Extended::maxExponent) {
            const std::uint64_t flipped = a.significand() ^ (draw() >> (1 + below(63))); // never the integer bit
            const bool negative = below(2) == 0;
            b = negated(Extended::fromBits(a.signAndExponent(), flipped), negative);
        }
        return {a, b};
    }
    case Operation::roundToInt32: {
        const int exponent = bias - 2 + static_cast<int>(below(36));
        return {operand(exponent), Extended{}};
    }
    case Operation::fromInt64: {
        const std::int64_t value = integer();
        const bool negative = below(2) == 0;
        return {Extended{}, Extended{}, negative ? static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(value)) : value};
    }
    }
    return {};
}

// Integers of every length, both signs, with the extremes.
std::int64_t RandomOperands::integer()
{
    const auto length = static_cast<int>(below(65));
    const std::uint64_t bits = length == 0 ? 0 : draw() >> (64 - length);
    return static_cast<std::int64_t>(bits); // length 64 reaches the negative extremes too
}
