#include "faults.h"
#include "hex.h"
#include "real6.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

Extended pow2(int e) { return std::ldexp(1.0L, e); }

struct StoreCase {
    const char* boundary;
    Extended value;
    const char* bytes;
};

TEST(Real6, StoresRoundedBytes)
{
    const StoreCase cases[] = {
        {"one", 1.0L, "81 00 00 00 00 00"},
        {"preset text 1.1", 1.1L, "81 CD CC CC CC 0C"},
        {"preset text 80", 80.0L, "87 00 00 00 00 20"},
        {"preset text 70", 70.0L, "87 00 00 00 00 0C"},
        {"negative one", -1.0L, "81 00 00 00 00 80"},
        {"zero", 0.0L, "00 00 00 00 00 00"},
        {"negative zero", -0.0L, "00 00 00 00 00 00"},
        // 1 + 2^-40 is half a unit in the last place: away from zero
        {"half up", 1.0L + pow2(-40), "81 01 00 00 00 00"},
        {"half up, negative", -(1.0L + pow2(-40)), "81 01 00 00 00 80"},
        {"just below half", 1.0L + pow2(-40) - pow2(-63), "81 00 00 00 00 00"},
        // 40 ones and a half carry into the exponent
        {"carry to the next power", 2.0L - pow2(-40), "82 00 00 00 00 00"},
        {"smallest", pow2(-128), "01 00 00 00 00 00"},
        {"rounds up to the smallest", pow2(-128) - pow2(-170), "01 00 00 00 00 00"},
        {"just below the smallest", pow2(-128) - pow2(-168), "00 00 00 00 00 00"},
        {"half the smallest", pow2(-129), "00 00 00 00 00 00"},
        {"1e-40", 1e-40L, "00 00 00 00 00 00"},
        {"extended subnormal", std::numeric_limits<Extended>::denorm_min(), "00 00 00 00 00 00"},
        {"largest", (2.0L - pow2(-39)) * pow2(126), "FF FF FF FF FF 7F"},
        // 2^127 - 2^86 - 2^63 keeps 40 ones and drops a 0
        {"just below the overflow bound", pow2(127) - pow2(86) - pow2(63), "FF FF FF FF FF 7F"},
        {"largest, negative", -(2.0L - pow2(-39)) * pow2(126), "FF FF FF FF FF FF"},
    };
    for (const StoreCase& c : cases) {
        Real6 field;
        field.bytes.fill(0xEE);
        salva6(field, c.value);
        EXPECT_EQ(hexBytes(field), c.bytes) << c.boundary << ": " << static_cast<double>(c.value);
    }
}

TEST(Real6, OverflowRaisesAndLeavesTheFieldUnchanged)
{
    const Extended tooLarge[] = {
        pow2(127) - pow2(86),    // rounds up to 2^127
        -(pow2(127) - pow2(86)), // the same, negative
        pow2(127),
        1e39L,
        std::numeric_limits<Extended>::max(),
        std::numeric_limits<Extended>::infinity(),
        -std::numeric_limits<Extended>::infinity(),
    };
    for (Extended value : tooLarge) {
        Real6 field;
        salva6(field, 80.0L);
        const Real6 before = field;
        EXPECT_THROW(salva6(field, value), EOverflow) << static_cast<double>(value);
        EXPECT_EQ(field, before) << static_cast<double>(value);
    }
}

TEST(Real6, OverflowCarriesItsMessage)
{
    Real6 field;
    try {
        salva6(field, 1e39L);
        FAIL() << "no fault";
    } catch (const FloatingPointFault& fault) {
        EXPECT_STREQ(fault.what(), "Floating point overflow");
    }
}

TEST(Real6, LoadIsExactAndIgnoresTheFractionOfAZeroExponent)
{
    Real6 r;
    r.bytes = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(carica6(r), 0.0L);
    EXPECT_FALSE(std::signbit(carica6(r)));

    r.bytes = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
    EXPECT_EQ(carica6(r), (2.0L - pow2(-39)) * pow2(126));
    r.bytes = {0x01, 0x00, 0x00, 0x00, 0x00, 0x80};
    EXPECT_EQ(carica6(r), -pow2(-128));
}

TEST(Real6, ReadsBackTheValueRoundedTo40Bits)
{
    Real6 field;
    const Extended third = 1.0L / 3.0L;
    salva6(field, third);
    const Extended back = carica6(field);
    EXPECT_NE(back, third);
    EXPECT_LT(std::fabs(back - third), pow2(-41));
    // A second store of what was read back is exact.
    Real6 again;
    salva6(again, back);
    EXPECT_EQ(again, field);
}

} // namespace
