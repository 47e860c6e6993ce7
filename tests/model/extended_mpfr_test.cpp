// The extended type against GNU MPFR at 64 bits with the format's exponent
// range and subnormals: a reference that needs no x87, so it holds on every
// CPU. LEPRAVO_MPFR_CASES sets the cases per operation (emulated CPUs are slow).
#include "conversions.h"
#include "differential.h"
#include "extended_bits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint> // before mpfr.h, for its intmax_t functions
#include <cstdlib>
#include <string>
#include <vector>

#include <mpfr.h>

namespace {

constexpr int bias = 0x3FFF;
// MPFR writes x = m * 2^e with 0.5 <= m < 1: the smallest subnormal 2^-16445
// has e = -16444, the largest finite value e = 16384.
constexpr mpfr_exp_t minExponent = -16444;
constexpr mpfr_exp_t maxExponent = 16384;

// One 64-bit MPFR number, with the exponent range of the extended format.
class Number {
public:
    Number()
    {
        mpfr_set_emin(minExponent);
        mpfr_set_emax(maxExponent);
        mpfr_init2(value, 64);
    }
    explicit Number(Extended x) : Number()
    {
        if (x.significand() == 0 || (x.signAndExponent() & 0x7FFF) == 0x7FFF) {
            const bool infinite = x.significand() != 0;
            infinite ? mpfr_set_inf(value, 1) : mpfr_set_zero(value, 1);
        } else {
            const int exponent = std::max(x.signAndExponent() & 0x7FFF, 1);
            mpfr_set_uj_2exp(value, x.significand(), exponent - bias - 63, MPFR_RNDN); // exact
        }
        if ((x.signAndExponent() & 0x8000) != 0)
            mpfr_neg(value, value, MPFR_RNDN);
    }
    ~Number() { mpfr_clear(value); }
    Number(const Number&) = delete;
    Number& operator=(const Number&) = delete;

    // The exactly rounded result of an operation that returned `ternary`:
    // into the range, then to the fewer bits of a subnormal.
    void settle(int ternary)
    {
        ternary = mpfr_check_range(value, ternary, MPFR_RNDN);
        mpfr_subnormalize(value, ternary, MPFR_RNDN);
    }

    Extended extended() const
    {
        const bool negative = mpfr_signbit(value) != 0;
        const auto sign = static_cast<std::uint16_t>(negative ? 0x8000 : 0);
        if (mpfr_nan_p(value))
            return defaultNaN;
        if (mpfr_inf_p(value))
            return Extended::fromBits(sign | 0x7FFF, integerBit);
        if (mpfr_zero_p(value))
            return Extended::fromBits(sign, 0);
        mpz_t integer;
        mpz_init(integer);
        const mpfr_exp_t e = mpfr_get_z_2exp(integer, value); // value = integer * 2^e
        mpz_abs(integer, integer);
        const std::uint64_t m = mpz_get_ui(integer);
        mpz_clear(integer);
        // Significand and exponent with the integer bit on top, or subnormal.
        const int shift = std::countl_zero(m);
        const long exponent = e - shift + bias + 63;
        if (exponent >= 1)
            return Extended::fromBits(static_cast<std::uint16_t>(sign | exponent), m << shift);
        const long up = e + bias + 62; // the last place of a subnormal is 2^-16445
        return Extended::fromBits(sign, up >= 0 ? m << up : m >> -up);
    }

    mpfr_t value;
};

using MpfrOperation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

Outcome roundedOutcome(MpfrOperation operation, const Number& a, const Number& b)
{
    Number result;
    result.settle(operation(result.value, a.value, b.value, MPFR_RNDN));
    return outcomeOf(result.extended());
}

Outcome mpfrOutcome(Operation operation, const OperationCase& c)
{
    const Number a(c.a), b(c.b);
    Number result;
    switch (operation) {
    case Operation::multiply:
        return roundedOutcome(mpfr_mul, a, b);
    case Operation::divide:
        return roundedOutcome(mpfr_div, a, b);
    case Operation::add:
        return roundedOutcome(mpfr_add, a, b);
    case Operation::subtract:
        return roundedOutcome(mpfr_sub, a, b);
    case Operation::compare: {
        const int order = mpfr_cmp(a.value, b.value);
        return outcomeOf(order < 0 ? std::partial_ordering::less
                         : order > 0 ? std::partial_ordering::greater
                                     : std::partial_ordering::equivalent);
    }
    case Operation::roundToInt32:
        if (mpfr_inf_p(a.value))
            return outcomeOf(std::optional<std::int32_t>());
        mpfr_rint(result.value, a.value, MPFR_RNDN); // ties to even; exact at 64 bits below 2^63
        if (mpfr_cmp_si(result.value, -2147483647L - 1) < 0 || mpfr_cmp_si(result.value, 2147483647L) > 0)
            return outcomeOf(std::optional<std::int32_t>());
        return outcomeOf(std::optional<std::int32_t>(static_cast<std::int32_t>(mpfr_get_si(result.value, MPFR_RNDN))));
    case Operation::fromInt64:
        result.settle(mpfr_set_sj(result.value, c.integer, MPFR_RNDN));
        return outcomeOf(result.extended());
    }
    return {};
}

long casesPerOperation()
{
    const char* setting = std::getenv("LEPRAVO_MPFR_CASES");
    return setting ? std::atol(setting) : 200'000;
}

class AgainstMpfr : public testing::TestWithParam<Operation> {};

TEST_P(AgainstMpfr, EveryResultHasTheSameBits)
{
    EXPECT_EQ(differences(GetParam(), casesPerOperation(), true, mpfrOutcome), "");
}

INSTANTIATE_TEST_SUITE_P(Extended, AgainstMpfr,
                         testing::ValuesIn(everyOperation), OperationName());

// Each power of ten the conversion scales by is the extended value nearest to it.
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
        Number nearest;
        nearest.settle(mpfr_ui_pow_ui(nearest.value, 10, static_cast<unsigned long>(p), MPFR_RNDN));
        const std::string text = "1e" + std::to_string(p);
        EXPECT_PRED2(sameBits, valreale(text).value, nearest.extended()) << text;
    }
}

} // namespace
