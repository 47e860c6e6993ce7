#pragma once

#include <compare>
#include <cstdint>
#include <optional>

// Every model quantity is computed in the 80-bit extended format, whatever the
// CPU: a sign, a 15-bit exponent biased by 16383 and a 64-bit significand whose
// top bit (the integer bit) is explicit.
//   exponent 1..32766:  value = significand * 2^(exponent - 16383 - 63)
//   exponent 0:         subnormal, value = significand * 2^(1 - 16383 - 63)
//   exponent 32767:     infinity (significand 2^63) or NaN
//
// The arithmetic is that of the x87 unit under its default control word:
// every result is rounded to nearest, ties to even, at 64 bits, over the full
// exponent range, with gradual underflow and overflow to infinity. Nothing
// traps: an invalid operation (0 * inf, inf - inf, 0 / 0, inf / inf) gives the
// default NaN, negative with significand 0xC000'0000'0000'0000, and a NaN
// operand comes back quietened (of two NaNs a quiet one before a signalling
// one, then the larger significand, then the positive one). Encodings the x87
// does not accept as operands (a nonzero exponent with a clear integer bit)
// count as invalid.
class Extended {
public:
    constexpr Extended() = default; // +0

    static constexpr int exponentBias = 0x3FFF;
    static constexpr int maxExponent = 0x7FFF; // of infinities and NaNs
    static constexpr std::uint64_t integerBit = 0x8000'0000'0000'0000;

    static constexpr Extended fromBits(std::uint16_t signAndExponent, std::uint64_t significand)
    {
        Extended x;
        x.bits = Bits{signAndExponent} << 64 | significand;
        return x;
    }

    // From its three fields, stored as they are: nothing is rounded or
    // normalized, so any encoding can be built. `biasedExponent` must lie in
    // 0..maxExponent; a larger one would run into the sign bit.
    static constexpr Extended fromFields(bool negative, int biasedExponent, std::uint64_t significand)
    {
        return fromBits(static_cast<std::uint16_t>((negative ? signBit : 0) | biasedExponent), significand);
    }

    static constexpr Extended infinity(bool negative) { return fromFields(negative, maxExponent, integerBit); }

    // Exact: every 64-bit integer fits the significand. 0 gives +0.
    static Extended fromInt64(std::int64_t value);

    constexpr std::uint16_t signAndExponent() const { return static_cast<std::uint16_t>(bits >> 64); }
    constexpr std::uint64_t significand() const { return static_cast<std::uint64_t>(bits); }
    constexpr bool isNegative() const { return (bits >> 79) != 0; } // the sign is the top bit
    constexpr int biasedExponent() const { return static_cast<int>(bits >> 64) & maxExponent; }

    friend Extended operator*(Extended a, Extended b);
    friend Extended operator/(Extended a, Extended b); // x / 0 is infinity, signed
    friend Extended operator+(Extended a, Extended b); // x - x is +0
    friend Extended operator-(Extended a, Extended b);

    // Flips the sign bit only, NaNs included.
    friend constexpr Extended operator-(Extended a)
    {
        return fromBits(static_cast<std::uint16_t>(a.signAndExponent() ^ signBit), a.significand());
    }

    // Ordered as numbers: +0 equals -0, and a NaN is unordered with everything.
    friend std::partial_ordering operator<=>(Extended a, Extended b);
    friend bool operator==(Extended a, Extended b) { return (a <=> b) == 0; }

    // The nearest whole number, ties to even; empty when that lies outside the
    // 32-bit signed range or the value is not a number.
    std::optional<std::int32_t> roundedToInt32() const
    {
        const std::int64_t rounded = nearestInteger();
        if (rounded < INT32_MIN || rounded > INT32_MAX)
            return std::nullopt;
        return static_cast<std::int32_t>(rounded);
    }

private:
    static constexpr std::uint16_t signBit = 0x8000; // of signAndExponent

    // The nearest whole number, ties to even, when the value is below 2^32 in
    // magnitude; otherwise (NaNs and infinities too) 2^32. One register wide,
    // so that the result needs no trip through memory.
    std::int64_t nearestInteger() const;

    // The 80 bits in one integer rather than two fields: WebAssembly passes it
    // by value in registers, where it copies a structure of two fields through
    // memory, reading the 16-bit field as part of a 64-bit word, which stalls
    // the CPU when that field was just written alone.
    __extension__ typedef unsigned __int128 Bits;
    Bits bits = 0; // the significand in bits 0-63, the sign and exponent in bits 64-79
};
