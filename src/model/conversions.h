#pragma once

#include "extended.h"

#include <cstdint>
#include <string>
#include <string_view>

// Text conversions. None of them ever fails visibly: a failed conversion still
// yields a value, and no caller in the program looks at the status.

struct RealReading {
    Extended value;
    std::int32_t status; // 0 on success, else the 1-based position of the offending character
};

struct IntegerReading {
    std::int32_t value;
    std::int32_t status; // as for RealReading
};

// Decimal text to extended: leading spaces, an optional sign, digits, an
// optional '.' and fraction digits, an optional E/e with sign and digits.
// The whole number M of all digits is scaled by 10^n (n = exponent - fraction
// digits) in three steps: 10^(|n| mod 32), 10^(32 * ((|n| div 32) mod 16)),
// 10^(512 * (|n| div 512)), each the extended value nearest to that power;
// |n| >= 5120 gives infinity (n > 0) or zero (n < 0).
// On failure the value is M so far: unscaled, unsigned.
RealReading valreale(std::string_view text);

// Decimal or '$'-hexadecimal text to a 32-bit signed integer. Decimal digits
// fail when the value before them exceeds 214748364; a signed result on the
// wrong side of zero fails at length + 1 and returns the wrapped value.
// On other failures the value is the one accumulated so far, unsigned.
IntegerReading valintero(std::string_view text);

// Decimal digits, a leading '-' when negative, nothing else.
std::string strintero(std::int32_t value);

// Rounds to nearest, ties to even. Throws EInvalidOp when the rounded value
// lies outside the 32-bit signed range.
std::int32_t intero(Extended value);
