#pragma once

#include "extended.h"

#include <array>
#include <cstdint>

// The 6-byte real, little-endian:
//   byte 0      biased exponent e (bias 129); e == 0 means zero, whatever follows
//   bytes 1..5  39-bit fraction, lowest 8 bits in byte 1, highest 7 in byte 5 bits 0..6
//   byte 5 bit 7  sign, 1 for negative
// value = (-1)^s * (1 + f / 2^39) * 2^(e - 129); 2^-128 is the smallest
// positive value, (2 - 2^-39) * 2^126 the largest.
struct Real6 {
    std::array<std::uint8_t, 6> bytes{};

    friend bool operator==(const Real6&, const Real6&) = default;
};

// Exact widening, field by field with no arithmetic; an exponent byte of 0
// gives +0.
Extended carica6(const Real6& r);

// Narrows `value` into `field`, reading its bits: the top 40 bits of the 64-bit significand are
// kept and the 41st is added to them (halves go away from zero), a carry out
// of 40 bits bumping the exponent. Magnitudes below 2^-128 after rounding
// store as zero without a fault. From 2^127 - 2^86 up (and for infinities)
// throws EOverflow and leaves `field` unchanged.
void salva6(Real6& field, Extended value);
