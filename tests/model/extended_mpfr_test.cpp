// The extended type against GNU MPFR at 64 bits with the format's exponent
// range and subnormals, over the boundary cases and random ones: a reference
// that needs no x87, so it holds on every CPU. LEPRAVO_MPFR_CASES sets the
// random cases per operation.
#include "conversions.h"
#include "differential.h"
#include "extended_bits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint> // before mpfr.h, for its intmax_t functions
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <mpfr.h>

namespace {

constexpr int bias = Extended::exponentBias;
// MPFR writes x = m * 2^e with 0.5 <= m < 1: the smallest subnormal 2^-16445
// has e = -16444, the largest finite value e = 16384.
constexpr mpfr_exp_t minExponent = -16444;
constexpr mpfr_exp_t maxExponent = 16384;

// The exponent range is MPFR's global state: the extended format's, set once
// for every test. mpfr_subnormalize then gives subnormals their fewer bits.
class ExtendedExponentRange : public testing::Environment {
public:
    void SetUp() override
    {
        mpfr_set_emin(minExponent);
        mpfr_set_emax(maxExponent);
    }
};

[[maybe_unused]] testing::Environment* const exponentRange =
    testing::AddGlobalTestEnvironment(new ExtendedExponentRange);

// The values the x87 takes as NaN operands: NaNs and the encodings it rejects.
bool isNaNOperand(Extended x)
{
    if (x.biasedExponent() == Extended::maxExponent)
        return x.significand() != Extended::integerBit;
    return x.biasedExponent() != 0 && (x.significand() & Extended::integerBit) == 0;
}

// One 64-bit MPFR number.
class Number {
public:
    Number() { mpfr_init2(value, 64); }
    explicit Number(Extended x) : Number()
    {
        if (isNaNOperand(x))
            mpfr_set_nan(value);
        else if (x.biasedExponent() == Extended::maxExponent)
            mpfr_set_inf(value, 1);
        else if (x.significand() == 0)
            mpfr_set_zero(value, 1);
        else // a subnormal or pseudo-denormal has the weight of exponent 1
            mpfr_set_uj_2exp(value, x.significand(), std::max(x.biasedExponent(), 1) - bias - 63, MPFR_RNDN); // exact
        if (x.isNegative())
            mpfr_neg(value, value, MPFR_RNDN);
    }
    ~Number() { mpfr_clear(value); }
    Number(const Number&) = delete;
    Number& operator=(const Number&) = delete;

    // The exactly rounded result of an operation that returned `ternary`,
    // rounded again to the fewer bits of a subnormal.
    void settle(int ternary) { mpfr_subnormalize(value, ternary, MPFR_RNDN); }

    Extended extended() const
    {
        const bool negative = mpfr_signbit(value) != 0;
        if (mpfr_nan_p(value))
            return defaultNaN;
        if (mpfr_inf_p(value))
            return Extended::infinity(negative);
        if (mpfr_zero_p(value))
            return Extended::fromFields(negative, 0, 0);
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
            return Extended::fromFields(negative, static_cast<int>(exponent), m << shift);
        const long up = e + bias + 62; // the last place of a subnormal is 2^-16445
        return Extended::fromFields(negative, 0, up >= 0 ? m << up : m >> -up);
    }

    mpfr_t value;
};

using MpfrOperation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

Outcome roundedOutcome(MpfrOperation operation, const OperationCase& c)
{
    const Number a(c.a), b(c.b);
    Number result;
    result.settle(operation(result.value, a.value, b.value, MPFR_RNDN));
    return outcomeOf(result.extended());
}

Outcome orderOutcome(const OperationCase& c)
{
    const Number a(c.a), b(c.b);
    if (mpfr_unordered_p(a.value, b.value))
        return outcomeOf(std::partial_ordering::unordered);
    const int order = mpfr_cmp(a.value, b.value);
    return outcomeOf(order < 0 ? std::partial_ordering::less
                     : order > 0 ? std::partial_ordering::greater
                                 : std::partial_ordering::equivalent);
}

Outcome roundedToInt32Outcome(const OperationCase& c)
{
    const Number a(c.a);
    if (!mpfr_number_p(a.value))
        return outcomeOf(std::optional<std::int32_t>());
    Number rounded;
    mpfr_rint(rounded.value, a.value, MPFR_RNDN); // ties to even; exact at 64 bits below 2^63
    if (mpfr_cmp_si(rounded.value, -2147483647L - 1) < 0 || mpfr_cmp_si(rounded.value, 2147483647L) > 0)
        return outcomeOf(std::optional<std::int32_t>());
    return outcomeOf(std::optional<std::int32_t>(static_cast<std::int32_t>(mpfr_get_si(rounded.value, MPFR_RNDN))));
}

Outcome fromInt64Outcome(const OperationCase& c)
{
    Number result;
    result.settle(mpfr_set_sj(result.value, c.integer, MPFR_RNDN));
    return outcomeOf(result.extended());
}

Outcome mpfrOutcome(Operation operation, const OperationCase& c)
{
    switch (operation) {
    case Operation::multiply:
        return roundedOutcome(mpfr_mul, c);
    case Operation::divide:
        return roundedOutcome(mpfr_div, c);
    case Operation::add:
        return roundedOutcome(mpfr_add, c);
    case Operation::subtract:
        return roundedOutcome(mpfr_sub, c);
    case Operation::compare:
        return orderOutcome(c);
    case Operation::roundToInt32:
        return roundedToInt32Outcome(c);
    case Operation::fromInt64:
        return fromInt64Outcome(c);
    }
    return {};
}

// MPFR knows a single NaN: NaN results are compared only as being NaNs.
constexpr Reference mpfr{mpfrOutcome, false};
constexpr std::uint64_t seed = 0x3bf7'5eed;

// LEPRAVO_MPFR_CASES, a positive number, overrides the random cases per
// operation; empty when it is set to anything else.
std::optional<long> randomCasesPerOperation()
{
    const char* setting = std::getenv("LEPRAVO_MPFR_CASES");
    if (!setting)
        return 200'000;
    char* end = nullptr;
    errno = 0;
    const long cases = std::strtol(setting, &end, 10);
    if (end == setting || *end != '\0' || errno != 0 || cases <= 0)
        return std::nullopt;
    return cases;
}

class AgainstMpfr : public testing::TestWithParam<Operation> {};

TEST_P(AgainstMpfr, EveryBoundaryCaseHasTheSameBits)
{
    EXPECT_EQ(boundaryDifferences(GetParam(), mpfr), "");
}

TEST_P(AgainstMpfr, EveryRandomCaseHasTheSameBits)
{
    const std::optional<long> cases = randomCasesPerOperation();
    ASSERT_TRUE(cases) << "LEPRAVO_MPFR_CASES must be a positive number, not \"" << std::getenv("LEPRAVO_MPFR_CASES") << '"';
    EXPECT_EQ(randomDifferences(GetParam(), *cases, seed, mpfr), "");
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
