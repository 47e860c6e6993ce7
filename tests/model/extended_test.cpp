// Hand-written cases for the extended type: the boundaries of the format,
// each row naming the one it brackets. The random comparisons against the
// x87 and MPFR live beside this file.
#include "extended_bits.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Subnormals count in units of 2^-16445, the value of this one. In those units the next two
// constants are 2^63 - 1 and 2^63, direct neighbours.
const Extended smallestSubnormal = Extended::fromBits(0x0000, 1);
const Extended largestSubnormal = Extended::fromBits(0x0000, ~integerBit);
const Extended smallestNormal = Extended::fromBits(0x0001, integerBit);
const Extended one = pow2(0);

struct BinaryCase {
    const char* boundary;
    Extended a, b, expected;
};

// Compares through sameBits because == cannot tell -0 from +0 and is false for a NaN even against
// itself. The operation is a plain function pointer, so the lambdas passed in must not capture.
void expectRows(Extended (*operation)(Extended, Extended), std::initializer_list<BinaryCase> rows)
{
    for (const BinaryCase& row : rows)
        EXPECT_PRED2(sameBits, operation(row.a, row.b), row.expected)
            << row.boundary << ": " << hexBits(row.a) << ", " << hexBits(row.b);
}

// The result has to be rounded once, at its final precision. In the sticky-bit row the product is
// 2^61 + 1/2 + 2^-65 units of the smallest subnormal, which rounds up to 2^61 + 1. Rounding to 64
// bits first would drop the 2^-65, leave an exact tie and end at the even 2^61.
TEST(Extended, MultipliesWithOneRoundingToNearestEven)
{
    // The NaN rows fix a precedence: an unnormal operand yields the default NaN whatever the other
    // is, a quiet NaN beats a signalling one, then the larger significand wins, then the positive
    // sign. defaultNaN is itself negative, so -defaultNaN is the positive one.
    expectRows([](Extended a, Extended b) { return a * b; }, {
        {"zero times negative", Extended{}, -one, -Extended{}},
        {"zero times a subnormal", -Extended{}, smallestSubnormal, -Extended{}},
        {"exact", scaled(3, 0), scaled(5, -1), scaled(15, -1)},
        // (2^32 + 1)^2 = 2^64 + 2^33 + 1, and the last place is 2
        {"halfway, stays even", scaled(0x1'0000'0001, 0), scaled(0x1'0000'0001, 0), scaled(0x8000'0001'0000'0000, 1)},
        // (2^63 + 1) * 3 = 2^64 + 2^63 + 3, and the last place is 2
        {"halfway, rounds up to even", scaled(0x8000'0000'0000'0001, 0), scaled(3, 0), scaled(0xC000'0000'0000'0002, 1)},
        // (2^63 + 3) * 1.5 = 2^63 + 2^62 + 4.5
        {"halfway, rounds down to even", scaled(0x8000'0000'0000'0003, 0), scaled(3, -1), scaled(0xC000'0000'0000'0004, 0)},
        {"smallest normal times one half", smallestNormal, pow2(-1), Extended::fromBits(0x0000, 0x4000'0000'0000'0000)},
        {"smallest subnormal times one half: a tie to zero", smallestSubnormal, pow2(-1), Extended{}},
        {"smallest subnormal times three halves: a tie to even", smallestSubnormal, scaled(3, -1), Extended::fromBits(0x0000, 2)},
        {"largest subnormal times 1 + 2^-63 carries to normal", largestSubnormal, scaled(0x8000'0000'0000'0001, -63), smallestNormal},
        // 2^-16384 (1 + 2^-62 + 2^-126): a half and a sticky bit below the last place
        {"just below the smallest normal, above halfway by the sticky bit", Extended::fromBits(0x0001, 0x8000'0000'0000'0001),
         Extended::fromBits(0x3FFD, 0x8000'0000'0000'0001), Extended::fromBits(0x0000, 0x2000'0000'0000'0001)},
        {"largest subnormal times two", largestSubnormal, pow2(1), Extended::fromBits(0x0001, 0xFFFF'FFFF'FFFF'FFFE)},
        {"largest finite times one", largestFinite, one, largestFinite},
        {"largest finite times two overflows", largestFinite, pow2(1), infinity},
        {"infinity times zero is invalid", infinity, Extended{}, defaultNaN},
        {"a signalling NaN comes back quiet", withMaxExponent(integerBit | 1), one, withMaxExponent(0xC000'0000'0000'0001)},
        {"of two NaNs the larger significand", -withMaxExponent(0xC000'0000'0000'0001), withMaxExponent(0xC000'0000'0000'0002), withMaxExponent(0xC000'0000'0000'0002)},
        {"of two NaNs alike but for the sign the positive one", -defaultNaN, defaultNaN, -defaultNaN},
        {"of a signalling and a quiet NaN the quiet one, whatever the payloads", withMaxExponent(0xBFFF'FFFF'FFFF'FFFF), withMaxExponent(0xC000'0000'0000'0001), withMaxExponent(0xC000'0000'0000'0001)},
        {"an unnormal operand is invalid", Extended::fromFields(false, Extended::exponentBias, 0x4000'0000'0000'0000), one, defaultNaN},
        {"an unnormal operand is invalid even beside a NaN", withMaxExponent(0xC000'0000'0000'0001), Extended::fromFields(false, Extended::exponentBias, 0x4000'0000'0000'0000), defaultNaN},
    });
}

// For one third the 64 kept bits are all AA bytes and the remainder is two thirds of the last
// place, so the significand rounds up to end in AB.
TEST(Extended, DividesWithOneRoundingToNearestEven)
{
    // Dividing the smallest subnormal by 1.5 leaves 2/3 of a unit, over half, so it comes back as
    // one unit instead of vanishing.
    expectRows([](Extended a, Extended b) { return a / b; }, {
        {"one third", one, scaled(3, 0), Extended::fromBits(0x3FFD, 0xAAAA'AAAA'AAAA'AAAB)},
        {"two thirds", pow2(1), scaled(3, 0), Extended::fromBits(0x3FFE, 0xAAAA'AAAA'AAAA'AAAB)},
        {"exact", scaled(15, 0), scaled(5, -1), scaled(3, 1)},
        {"by zero", -one, Extended{}, -infinity},
        {"zero by zero", Extended{}, Extended{}, defaultNaN},
        {"into subnormals", smallestNormal, pow2(2), Extended::fromBits(0x0000, 0x2000'0000'0000'0000)},
        {"below the smallest subnormal by more than half", smallestSubnormal, scaled(3, -1), smallestSubnormal},
        {"overflow", largestFinite, pow2(-1), infinity},
    });
}

TEST(Extended, AddsAndSubtractsWithOneRoundingToNearestEven)
{
    // At 2^64 the last place is 2, so adding 1 is a tie that stays put, while 1 + 2^-63 passes it
    // and gives 2^64 + 2. The largest finite value has a last place of 2^16320; adding half of
    // that ties with an odd significand, rounds up to 2^16384 and becomes infinity.
    expectRows([](Extended a, Extended b) { return a + b; }, {
        {"x + -x is +0", one, -one, Extended{}},
        {"-0 + -0 is -0", -Extended{}, -Extended{}, -Extended{}},
        {"+0 + -0 is +0", Extended{}, -Extended{}, Extended{}},
        {"-0 + +0 is +0", -Extended{}, Extended{}, Extended{}},
        {"halfway, rounds down to even", pow2(64), one, pow2(64)},
        {"just above halfway, the sticky bit", pow2(64), scaled(0x8000'0000'0000'0001, -63), scaled(0x8000'0000'0000'0001, 1)},
        {"halfway, rounds up to even", scaled(0x8000'0000'0000'0001, 0), pow2(-1), scaled(0x8000'0000'0000'0002, 0)},
        {"carry into the exponent", scaled(0xFFFF'FFFF'FFFF'FFFF, 0), one, pow2(64)},
        {"two subnormals make a normal", largestSubnormal, smallestSubnormal, smallestNormal},
        {"largest finite plus its last half overflows", largestFinite, pow2(Extended::exponentBias - 64), infinity},
        {"infinity minus infinity is invalid", infinity, -infinity, defaultNaN},
    });
    // Just below 1 the last place is 2^-64, so 1 - 2^-65 is a tie between 1 and an all-ones
    // significand, and the even 1 wins. Taking away 2^-128 more breaks the tie downwards.
    expectRows([](Extended a, Extended b) { return a - b; }, {
        {"x - x is +0", -one, -one, Extended{}},
        {"-0 - +0 is -0", -Extended{}, Extended{}, -Extended{}},
        {"0 - x is -x", Extended{}, one, -one},
        {"cancellation into subnormals", smallestNormal, largestSubnormal, smallestSubnormal},
        // 1 - (2^-65 + 2^-128): below halfway once aligned, so away from 1
        {"just below halfway, the sticky bit", one, scaled(0x8000'0000'0000'0001, -128), Extended::fromBits(0x3FFE, 0xFFFF'FFFF'FFFF'FFFF)},
        {"halfway below a power of two, rounds to even", one, pow2(-65), one},
    });
}

TEST(Extended, ComparesAsNumbers)
{
    EXPECT_TRUE(Extended{} == -Extended{});
    EXPECT_TRUE(-one < smallestSubnormal);
    EXPECT_TRUE(largestSubnormal < smallestNormal);
    // Between negative numbers the order of magnitudes reverses, so the normal one is the lesser.
    EXPECT_TRUE(-smallestNormal < -largestSubnormal);
    // A pseudo-denormal is the normal number with the same significand.
    EXPECT_TRUE(Extended::fromBits(0x0000, integerBit) == smallestNormal);
    // A NaN is unordered: == fails even for identical bits, and < fails in both directions.
    EXPECT_FALSE(defaultNaN == defaultNaN);
    EXPECT_FALSE(defaultNaN < one || one < defaultNaN);
}

// A 64-bit significand holds the magnitude of every int64_t, so no row involves rounding. The
// minimum is the widest case, with the magnitude 2^63 that no positive int64_t can hold.
TEST(Extended, ConvertsIntegersExactly)
{
    const struct {
        std::int64_t value;
        Extended expected;
    } cases[] = {
        {0, Extended{}},
        {1, one},
        {-80, -scaled(80, 0)},
        {std::numeric_limits<std::int64_t>::max(), scaled(0x7FFF'FFFF'FFFF'FFFF, 0)},
        {std::numeric_limits<std::int64_t>::min(), -pow2(63)},
    };
    for (const auto& c : cases)
        EXPECT_PRED2(sameBits, Extended::fromInt64(c.value), c.expected) << c.value;
}

} // namespace
