#include "conversions.h"
#include "extended_bits.h"
#include "faults.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

struct RealCase {
    const char* text;
    Extended value;
    std::int32_t status;
};

TEST(Valreale, ConvertsByTheFixedRules)
{
    const RealCase cases[] = {
        {"1.1", Extended::fromFields(false, Extended::exponentBias, 0x8CCC'CCCC'CCCC'CCCD), 0},
        {"0.0002", Extended::fromBits(0x3FF2, 0xD1B7'1758'E219'652C), 0},
        {"  +80", scaled(80, 0), 0},                // leading spaces and a plus
        {"-70", -scaled(70, 0), 0},
        {"1.5e-3", Extended::fromBits(0x3FF5, 0xC49B'A5E3'53F7'CED9), 0},
        {"25E+2", scaled(2500, 0), 0},
        {".5", pow2(-1), 0},
        {".", Extended{}, 0},                     // a point alone is a number without digits
        {"1e4294967297", scaled(10, 0), 0},         // the exponent is 32 bits and wraps
        {"1e5120", infinity, 0},            // |n| >= 5120: infinite
        {"1e-5120", Extended{}, 0},               // ... or zero
        {"1.1 ", scaled(11, 0), 4},                 // the space fails: no point applied
        {"1,1", scaled(1, 0), 2},                   // a comma is never a decimal separator
        {"conigli", Extended{}, 1},
        {"", Extended{}, 1},
        {"   ", Extended{}, 4},
        {"-5x", scaled(5, 0), 3},                   // the sign is not applied on failure
        {"-", Extended{}, 2},
        {"+", Extended{}, 2},
        {"\t1", Extended{}, 1},                   // only the space is skipped
        {"1e", scaled(1, 0), 3},
        {"2.5e+", scaled(25, 0), 6},                // unscaled: neither point nor exponent
        {"-3.25e2x", scaled(325, 0), 8},
        {"1e4x", scaled(1, 0), 4},
        {"7\xC3\xA8", scaled(7, 0), 2},             // a non-ASCII letter
    };
    for (const RealCase& c : cases) {
        const RealReading r = valreale(c.text);
        EXPECT_TRUE(sameBits(r.value, c.value)) << '"' << c.text << "\" gave " << hexBits(r.value);
        EXPECT_EQ(r.status, c.status) << '"' << c.text << '"';
    }
}

TEST(Valreale, ExtremeTextsGiveAValueWithoutCrashing)
{
    // 1 * 10^416 * 10^3584, rounded once: finite, near the top of the range.
    EXPECT_PRED2(sameBits, valreale("1e4000").value, Extended::fromBits(0x73E6, 0xD1BA'8323'FE55'8C62));
    EXPECT_PRED2(sameBits, valreale("1e5000").value, infinity);
    EXPECT_PRED2(sameBits, valreale("-1e-5000").value, -Extended{});

    const std::string manyDigits(10000, '9');
    EXPECT_PRED2(sameBits, valreale(manyDigits).value, infinity);
    EXPECT_EQ(valreale(manyDigits).status, 0);
    EXPECT_PRED2(sameBits, valreale("0." + manyDigits).value, Extended{}); // |n| = 10000
}

struct IntegerCase {
    const char* text;
    std::int32_t value;
    std::int32_t status;
};

TEST(Valintero, ConvertsByThe32BitRules)
{
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    const IntegerCase cases[] = {
        {"500", 500, 0},
        {"  +20000", 20000, 0},
        {"-5", -5, 0},
        {"-0", 0, 0},                       // zero is on neither side of itself
        {"$1F4", 500, 0},
        {"$1f4", 500, 0},
        {"$FFFFFFFF", -1, 0},               // the 32-bit pattern
        {"2147483647", max, 0},
        {"-2147483648", min, 0},
        {"500 ", 500, 4},
        {"-5x", 5, 3},                      // unsigned on failure
        {"1.5", 1, 2},
        {"iterazioni", 0, 1},
        {"", 0, 1},
        {"   ", 0, 4},
        {"-", 0, 2},
        {"$", 0, 2},
        {"-$1", 0, 2},
        {"$1G", 1, 3},
        {"99999999999", 999999999, 10},     // fails before the tenth digit
        {"2147483650", 214748365, 10},      // one above the last value a tenth digit may follow
        {"$FFFFFFFFF", -1, 10},             // fails before the ninth hex digit
        {"$10000000F", 268435456, 10},      // the smallest value a ninth hex digit may not follow
        {"2147483648", min, 11},            // wrong side of zero: wrapped
        {"2147483649", min + 1, 11},
        {"-2147483649", max, 12},
    };
    for (const IntegerCase& c : cases) {
        const IntegerReading r = valintero(c.text);
        EXPECT_EQ(r.value, c.value) << '"' << c.text << '"';
        EXPECT_EQ(r.status, c.status) << '"' << c.text << '"';
    }
}

TEST(Strintero, WritesPlainDecimalDigits)
{
    EXPECT_EQ(strintero(0), "0");
    EXPECT_EQ(strintero(80), "80");
    EXPECT_EQ(strintero(-5), "-5");
    EXPECT_EQ(strintero(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

TEST(Intero, RoundsHalvesToEven)
{
    const struct {
        const char* boundary;
        Extended value;
        std::int32_t expected;
    } cases[] = {
        {"2.5 to even", scaled(5, -1), 2},
        {"3.5 to even", scaled(7, -1), 4},
        {"-2.5 to even", -scaled(5, -1), -2},
        {"whole", scaled(80, 0), 80},
        {"82.5 to even", scaled(165, -1), 82},
        {"83.5 to even", scaled(167, -1), 84},
        {"largest below a half", scaled(0xFFFF'FFFF'FFFF'FFFF, -65), 0},
        {"-0.5 to even", -pow2(-1), 0},
        {"smallest subnormal", Extended::fromBits(0x0000, 1), 0},
        {"negative zero", -Extended{}, 0},
        {"one ulp above a half", scaled(0x8000'0000'0000'0001, -64), 1},
        {"2147483647.375", scaled(0x3'FFFF'FFFB, -3), 2147483647},
        {"-2147483648.5 to the even bound", -scaled(0x1'0000'0001, -1), -2147483647 - 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(intero(c.value), c.expected) << c.boundary << ": " << hexBits(c.value);
}

TEST(Intero, RaisesOutsideThe32BitRange)
{
    const Extended outside[] = {
        scaled(3'000'000'000, 0),
        scaled(0xFFFF'FFFF, -1),       // 2147483647.5 rounds to 2^31
        -scaled(0x8'0000'0009, -4),    // -2147483648.5625
        -scaled(3'000'000'000, 0),
        pow2(62),                      // the guard of the long double procedure
        largestFinite,
        infinity,
        defaultNaN,
    };
    for (Extended value : outside) {
        try {
            intero(value);
            ADD_FAILURE() << "no fault for " << hexBits(value);
        } catch (const EInvalidOp& fault) {
            EXPECT_STREQ(fault.what(), "Invalid floating point operation");
        }
    }
}

} // namespace
