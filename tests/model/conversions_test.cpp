#include "conversions.h"
#include "faults.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

const Extended infinity = std::numeric_limits<Extended>::infinity();

struct RealCase {
    const char* text;
    Extended value;
    std::int32_t status;
};

TEST(Valreale, ConvertsByTheFixedRules)
{
    const RealCase cases[] = {
        {"1.1", 1.1L, 0},
        {"0.0002", 0.0002L, 0},
        {"  +80", 80.0L, 0},                // leading spaces and a plus
        {"-70", -70.0L, 0},
        {"1.5e-3", 0.0015L, 0},
        {"25E+2", 2500.0L, 0},
        {".5", 0.5L, 0},
        {".", 0.0L, 0},                     // a point alone is a number without digits
        {"1e4294967297", 10.0L, 0},         // the exponent is 32 bits and wraps
        {"1e5120", infinity, 0},            // |n| >= 5120: infinite
        {"1e-5120", 0.0L, 0},               // ... or zero
        {"1.1 ", 11.0L, 4},                 // the space fails: no point applied
        {"1,1", 1.0L, 2},                   // a comma is never a decimal separator
        {"conigli", 0.0L, 1},
        {"", 0.0L, 1},
        {"   ", 0.0L, 4},
        {"-5x", 5.0L, 3},                   // the sign is not applied on failure
        {"-", 0.0L, 2},
        {"+", 0.0L, 2},
        {"\t1", 0.0L, 1},                   // only the space is skipped
        {"1e", 1.0L, 3},
        {"2.5e+", 25.0L, 6},                // unscaled: neither point nor exponent
        {"-3.25e2x", 325.0L, 8},
        {"1e4x", 1.0L, 4},
        {"7\xC3\xA8", 7.0L, 2},             // a non-ASCII letter
    };
    for (const RealCase& c : cases) {
        const RealReading r = valreale(c.text);
        EXPECT_EQ(r.value, c.value) << '"' << c.text << "\" gave " << static_cast<double>(r.value);
        EXPECT_EQ(r.status, c.status) << '"' << c.text << '"';
    }
}

// Each power of ten of the scaling table is the extended value nearest to it,
// which is what the C library's correctly rounded conversion gives.
TEST(Valreale, UsesTheNearestExtendedPowersOfTen)
{
    std::vector<int> powers;
    for (int k = 0; k < 32; ++k)
        powers.push_back(k);
    for (int k = 1; k < 16; ++k)
        powers.push_back(32 * k);
    for (int k = 1; k < 10; ++k)
        powers.push_back(512 * k);
    for (int p : powers) {
        const std::string text = "1e" + std::to_string(p);
        EXPECT_EQ(valreale(text).value, std::strtold(text.c_str(), nullptr)) << text;
    }
}

TEST(Valreale, ExtremeTextsGiveAValueWithoutCrashing)
{
    EXPECT_TRUE(std::isfinite(valreale("1e4000").value));
    EXPECT_GT(valreale("1e4000").value, 1e3999L);
    EXPECT_EQ(valreale("1e5000").value, infinity);
    EXPECT_EQ(valreale("-1e-5000").value, 0.0L);

    const std::string manyDigits(10000, '9');
    EXPECT_EQ(valreale(manyDigits).value, infinity);
    EXPECT_EQ(valreale(manyDigits).status, 0);
    EXPECT_EQ(valreale("0." + manyDigits).value, 0.0L); // |n| = 10000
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
        {"$FFFFFFFFF", -1, 10},             // fails before the ninth hex digit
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
    const std::pair<Extended, std::int32_t> cases[] = {
        {2.5L, 2}, {3.5L, 4}, {-2.5L, -2}, {80.0L, 80}, {82.5L, 82}, {83.5L, 84},
        {0.49999L, 0}, {-0.5L, 0},
        {2147483647.4L, 2147483647},
        {-2147483648.5L, -2147483647 - 1}, // rounds to the even bound
    };
    for (auto [value, expected] : cases)
        EXPECT_EQ(intero(value), expected) << static_cast<double>(value);
}

TEST(Intero, RaisesOutsideThe32BitRange)
{
    for (Extended value : {3e9L, 2147483647.5L, -2147483648.6L, -3e9L, infinity}) {
        try {
            intero(value);
            ADD_FAILURE() << "no fault for " << static_cast<double>(value);
        } catch (const EInvalidOp& fault) {
            EXPECT_STREQ(fault.what(), "Invalid floating point operation");
        }
    }
}

} // namespace
