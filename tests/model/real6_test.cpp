/*
 * Checks the 6-byte real at its edges: salva6 rounds an extended value into a Real6 and carica6
 * reads it back. Storing can lose precision, turn tiny values into zero or throw on overflow,
 * while loading is exact. The last test therefore chains the two and expects the second store to
 * change nothing.
 */
#include "extended_bits.h"
#include "faults.h"
#include "hex.h"
#include "real6.h"

#include <gtest/gtest.h>

namespace {

const Extended one = pow2(0);
const Extended elevenTenths = Extended::fromFields(false, Extended::exponentBias, 0x8CCC'CCCC'CCCC'CCCD); // nearest to 1.1

// bytes lists the exponent first, biased by 129, then the fraction from its low byte up, with the
// sign in the top bit of the last byte. 80 is 1.25 * 2^6: exponent 135 = 87 hex, and the quarter
// gives the final 20.
struct StoreCase {
    const char* boundary;
    Extended value;
    const char* bytes;
};

TEST(Real6, StoresRoundedBytes)
{
    // Halves go away from zero here, not to even as in the extended type. The range is checked
    // after rounding: 42 ones just below 2^-128 carry up to it and are kept, while 40 ones need no
    // rounding and become zero.
    const StoreCase cases[] = {
        {"one", one, "81 00 00 00 00 00"},
        {"preset text 1.1", elevenTenths, "81 CD CC CC CC 0C"},
        {"preset text 80", scaled(80, 0), "87 00 00 00 00 20"},
        {"preset text 70", scaled(70, 0), "87 00 00 00 00 0C"},
        {"negative one", -one, "81 00 00 00 00 80"},
        {"zero", Extended{}, "00 00 00 00 00 00"},
        {"negative zero", -Extended{}, "00 00 00 00 00 00"},
        // 1 + 2^-40 is half a unit in the last place: away from zero
        {"half up", scaled(0x100'0000'0001, -40), "81 01 00 00 00 00"},
        {"half up, negative", -scaled(0x100'0000'0001, -40), "81 01 00 00 00 80"},
        {"one ulp below half", scaled(0x8000'0000'007F'FFFF, -63), "81 00 00 00 00 00"},
        // 40 ones and a half carry into the exponent
        {"carry to the next power", scaled(0x1FF'FFFF'FFFF, -40), "82 00 00 00 00 00"},
        {"smallest", pow2(-128), "01 00 00 00 00 00"},
        {"rounds up to the smallest", scaled(0x3FF'FFFF'FFFF, -170), "01 00 00 00 00 00"},
        {"just below the smallest", scaled(0xFF'FFFF'FFFF, -168), "00 00 00 00 00 00"},
        {"half the smallest", pow2(-129), "00 00 00 00 00 00"},
        {"1e-40", Extended::fromBits(0x3F7A, 0x8B61'313B'BABC'E2C6), "00 00 00 00 00 00"},
        {"extended, smallest subnormal", Extended::fromBits(0x0000, 1), "00 00 00 00 00 00"},
        {"extended, largest subnormal", Extended::fromBits(0x0000, ~integerBit), "00 00 00 00 00 00"},
        {"largest", scaled(0xFF'FFFF'FFFF, 87), "FF FF FF FF FF 7F"},
        // 2^127 - 2^86 - 2^63 keeps 40 ones and drops a 0
        {"just below the overflow bound", scaled(0xFFFF'FFFF'FF7F'FFFF, 63), "FF FF FF FF FF 7F"},
        {"largest, negative", -scaled(0xFF'FFFF'FFFF, 87), "FF FF FF FF FF FF"},
    };
    for (const StoreCase& c : cases) {
        Real6 field;
        // A nonzero filler exposes any byte that salva6 leaves unwritten, above all in the rows
        // that expect zeros.
        field.bytes.fill(0xEE);
        salva6(field, c.value);
        EXPECT_EQ(hexBytes(field), c.bytes) << c.boundary << ": " << hexBits(c.value);
    }
}

TEST(Real6, OverflowRaisesAndLeavesTheFieldUnchanged)
{
    // Rounded to 2^127, the first value would need the exponent 127 + 129 = 256, one more than a
    // byte can hold.
    const Extended tooLarge[] = {
        scaled(0x1FF'FFFF'FFFF, 86),  // 2^127 - 2^86 rounds up to 2^127
        -scaled(0x1FF'FFFF'FFFF, 86), // the same, negative
        pow2(127),
        Extended::fromBits(0x4080, 0xBC14'3FA4'E250'EB31), // nearest to 1e39
        largestFinite,
        infinity,
        -infinity,
    };
    for (Extended value : tooLarge) {
        Real6 field;
        // Gives the field a known value, which must survive because the fault has to come before
        // any byte is written.
        salva6(field, scaled(80, 0));
        const Real6 before = field;
        EXPECT_THROW(salva6(field, value), EOverflow) << hexBits(value);
        EXPECT_EQ(field, before) << hexBits(value);
    }
}

TEST(Real6, OverflowCarriesItsMessage)
{
    Real6 field;
    try {
        salva6(field, pow2(200));
        FAIL() << "no fault";
    } catch (const FloatingPointFault& fault) {
        EXPECT_STREQ(fault.what(), "Floating point overflow");
    }
}

TEST(Real6, LoadIsExactAndIgnoresTheFractionOfAZeroExponent)
{
    // Apart from the zero exponent, the 40 stored bits land at the top of the significand and the
    // low 24 are zero.
    const struct {
        const char* boundary;
        Real6 field;
        Extended value;
    } cases[] = {
        {"zero exponent, fraction set", {{0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}}, Extended{}},
        {"one", {{0x81, 0x00, 0x00, 0x00, 0x00, 0x00}}, one},
        {"preset 1.1 as stored", {{0x81, 0xCD, 0xCC, 0xCC, 0xCC, 0x0C}}, Extended::fromFields(false, Extended::exponentBias, 0x8CCC'CCCC'CD00'0000)},
        {"largest", {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}}, scaled(0xFF'FFFF'FFFF, 87)},
        {"smallest, negative", {{0x01, 0x00, 0x00, 0x00, 0x00, 0x80}}, -pow2(-128)},
    };
    for (const auto& c : cases)
        EXPECT_PRED2(sameBits, carica6(c.field), c.value) << c.boundary;
}

TEST(Real6, ReadsBackTheValueRoundedTo40Bits)
{
    Real6 field;
    // The 24 dropped bits AAAAAB are more than half, 800000, so the kept AAAAAAAAAA goes up to
    // AAAAAAAAAB.
    salva6(field, Extended::fromBits(0x3FFD, 0xAAAA'AAAA'AAAA'AAAB)); // nearest to 1/3
    EXPECT_PRED2(sameBits, carica6(field), Extended::fromBits(0x3FFD, 0xAAAA'AAAA'AB00'0000));
    // A second store of what was read back is exact.
    Real6 again;
    salva6(again, carica6(field));
    EXPECT_EQ(again, field);
}

} // namespace
