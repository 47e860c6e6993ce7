#pragma once

#include "operation_case.h"

#include <cstdint>
#include <vector>

// The boundary cases, built as the well-known IEEE test-vector generators
// build theirs: a fixed set of special operands, and every operation over
// every pair of them. Each exponent below with each significand below, both
// signs, taken as encodings: besides numbers the set holds zeros,
// subnormals, pseudo-denormals, unnormals, infinities, NaNs of both kinds and
// pseudo-NaNs.

inline constexpr int boundaryExponents[] = {
    0,                            // zeros, subnormals, pseudo-denormals
    1,                            // the smallest normals
    2,
    Extended::exponentBias - 64,  // one's last place: sums with one align 64 places apart
    Extended::exponentBias - 2,   // times exponent 1: a product just below the smallest normal
    Extended::exponentBias - 1,
    Extended::exponentBias,       // one
    Extended::exponentBias + 1,
    Extended::exponentBias + 30,  // the ends of the 32-bit integers
    Extended::exponentBias + 31,
    Extended::maxExponent - 1,    // the largest finite numbers
    Extended::maxExponent,        // infinities and NaNs
};

inline constexpr std::uint64_t boundarySignificands[] = {
    0x0000'0000'0000'0000, // nothing: a zero, an unnormal, a pseudo-NaN
    0x0000'0000'0000'0001, // one low bit alone: the smallest subnormal
    0x0000'0000'0000'0002,
    0x4000'0000'0000'0000, // the largest power of two below the integer bit
    0x7FFF'FFFF'FFFF'FFFF, // all ones below the integer bit: the largest subnormal
    0x8000'0000'0000'0000, // the integer bit alone
    0x8000'0000'0000'0001, // one unit in the last place above a power of two
    0x8000'0000'0000'0002,
    0xC000'0000'0000'0000, // bit 62 too: a quiet NaN's
    0x8000'0000'8000'0000, // halfway: its square has exactly a half below the last place
    0x8000'0000'8000'0001, // sticky: and a bit more
    0xFFFF'FFFF'FFFF'FFFE, // all ones but the last: times 1 + 2^-63 it rounds up a binade
    0xFFFF'FFFF'FFFF'FFFF, // all ones
};

// Every exponent with every significand, both signs.
std::vector<Extended> boundaryOperands();

// The cases of `operation`: every ordered pair of boundary operands for the
// operations of two; for roundToInt32 every boundary operand and the same
// significands at every exponent from 1/4 to 2^33; for fromInt64 the powers
// of two, one either side of each, and their negatives.
std::vector<OperationCase> boundaryCases(Operation operation);
