#pragma once

#include "extended.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>

// Extended values written and shown by their bits, so that a table states
// exactly the value it means and a failure shows exactly what came out.

inline constexpr std::uint64_t integerBit = Extended::integerBit;

// m * 2^e, exactly, built from the bits alone; m != 0 and the result normal.
inline Extended scaled(std::uint64_t m, int e)
{
    const int shift = std::countl_zero(m);
    return Extended::fromFields(false, Extended::exponentBias + 63 - shift + e, m << shift);
}

inline Extended pow2(int e) { return scaled(1, e); }

// At the top exponent: infinity with the integer bit alone, else a NaN, or a
// pseudo-NaN without the integer bit.
inline Extended withMaxExponent(std::uint64_t significand)
{
    return Extended::fromFields(false, Extended::maxExponent, significand);
}

inline const Extended infinity = Extended::infinity(false);
inline const Extended largestFinite = Extended::fromFields(false, Extended::maxExponent - 1, ~std::uint64_t{0});
inline const Extended defaultNaN = -withMaxExponent(0xC000'0000'0000'0000);

inline bool sameBits(Extended a, Extended b)
{
    return a.signAndExponent() == b.signAndExponent() && a.significand() == b.significand();
}

// "3FFF:8CCCCCCCCCCCCCCD": sign and exponent, then the significand.
inline std::string hexBits(Extended x)
{
    char text[24];
    std::snprintf(text, sizeof text, "%04X:%016llX", x.signAndExponent(),
                  static_cast<unsigned long long>(x.significand()));
    return text;
}

inline void PrintTo(Extended x, std::ostream* os)
{
    *os << hexBits(x);
}
