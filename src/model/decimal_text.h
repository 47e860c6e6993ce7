#pragma once

#include <cstdint>
#include <string_view>

// A decimal text as `valreale` reads it, before any arithmetic: the rules of
// the text apart from the rounding of the number it stands for.
// Leading spaces, an optional sign, digits, an optional '.' and fraction
// digits, an optional E/e with sign and digits (a 32-bit exponent that wraps).
struct DecimalText {
    // M is the whole number of these digits, in this order: those before the
    // point, then those after it; on failure only the digits read so far.
    std::string_view integerDigits;
    std::string_view fractionDigits;
    bool negative = false;
    std::int64_t powerOfTen = 0; // n: the exponent minus the number of fraction digits
    std::int32_t status = 0;     // 0 when the text is a number, else the 1-based position of the offending character
};

// The value is -M * 10^n when `negative`, M * 10^n otherwise; on failure it
// is M, unscaled and unsigned.
DecimalText readDecimal(std::string_view text);
