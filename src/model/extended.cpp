#include "extended.h"

#include <bit>
#include <utility>

namespace {

__extension__ typedef unsigned __int128 Wide; // the 64x64->128 product and the bits below the last place

constexpr int exponentBias = Extended::exponentBias;
constexpr int maxExponent = Extended::maxExponent;
constexpr std::uint64_t integerBit = Extended::integerBit;
constexpr std::uint64_t quietBit = 0x4000'0000'0000'0000;
// The bits below the last place, read as a fraction of it.
constexpr std::uint64_t halfBits = 0x8000'0000'0000'0000;
constexpr std::uint64_t quarterBits = 0x4000'0000'0000'0000;
constexpr std::uint64_t fractionMask = ~integerBit;

constexpr Extended defaultNaN = Extended::fromBits(0xFFFF, integerBit | quietBit);

Extended zero(bool negative) { return Extended::fromFields(negative, 0, 0); }

bool isNaN(Extended x)
{
    return x.biasedExponent() == maxExponent && (x.significand() & integerBit) != 0 && (x.significand() & fractionMask) != 0;
}
bool isInfinite(Extended x) { return x.biasedExponent() == maxExponent && x.significand() == integerBit; }
bool isZero(Extended x) { return x.biasedExponent() == 0 && x.significand() == 0; }
// Unnormals, pseudo-infinities and pseudo-NaNs: the x87 rejects them as operands.
bool isRejected(Extended x) { return x.biasedExponent() != 0 && (x.significand() & integerBit) == 0; }

// Finite, nonzero and normal, as every operand in the model's iteration is.
bool isOrdinary(Extended x)
{
    return static_cast<unsigned>(x.biasedExponent() - 1) < maxExponent - 1 && (x.significand() & integerBit) != 0;
}

// A subnormal's significand has the weight of exponent 1.
int effectiveExponentOf(Extended x) { return x.biasedExponent() == 0 ? 1 : x.biasedExponent(); }

// The helpers of the hot path below are inlined into each operation: a call
// costs as much as the arithmetic.

// Sign, exponent and a significand with its integer bit set: subnormal
// operands are shifted up and their exponent goes below 1.
struct Unpacked {
    bool negative;
    int exponent;
    std::uint64_t significand;
};

[[gnu::always_inline]] inline Unpacked unpackNormalized(Extended x)
{
    if (isOrdinary(x)) [[likely]]
        return {x.isNegative(), x.biasedExponent(), x.significand()};
    const int shift = std::countl_zero(x.significand());
    return {x.isNegative(), effectiveExponentOf(x) - shift, x.significand() << shift};
}

// NaNs, and the encodings the x87 rejects.
bool isNaNOrRejected(Extended x) { return isNaN(x) || isRejected(x); }

// The result of an operation with a NaN or rejected operand.
[[gnu::cold]] Extended nanResult(Extended a, Extended b)
{
    const auto quiet = [](Extended x) { return Extended::fromBits(x.signAndExponent(), x.significand() | quietBit); };
    // A rejected operand makes the operation invalid, whatever the other.
    if (isRejected(a) || isRejected(b))
        return defaultNaN;
    if (isNaN(a) && isNaN(b)) {
        // The larger significand, which puts a quiet NaN before a signalling
        // one: only the quiet one has bit 62 set.
        if (a.significand() != b.significand())
            return quiet(a.significand() > b.significand() ? a : b);
        return quiet(a.isNegative() ? b : a); // the same payload: the positive one
    }
    return quiet(isNaN(a) ? a : b);
}

// Shifts right by `distance` (at least 1), folding every bit shifted out into
// bit 0 so that a nonzero remainder is never lost to rounding.
[[gnu::always_inline]] inline Wide shiftRightJam(Wide bits, int distance)
{
    if (distance >= 128)
        return bits != 0;
    return (bits >> distance) | ((bits << (128 - distance)) != 0);
}

// The one rounding of the format. `bits` holds the exact result scaled so
// that its integer bit is bit 127: value = bits * 2^(exponent - 16383 - 127),
// `exponent` unbounded. The low 64 bits are what rounding to 64 bits drops.
[[gnu::always_inline]] inline Extended roundPack(bool negative, int exponent, Wide bits)
{
    int packedExponent = exponent;
    if (exponent <= 0 || exponent >= maxExponent) [[unlikely]] {
        if (exponent >= maxExponent)
            return Extended::infinity(negative);
        // Gradual underflow: denormalize first, then round at the fixed last place.
        bits = shiftRightJam(bits, 1 - exponent);
        packedExponent = 0;
    }
    auto significand = static_cast<std::uint64_t>(bits >> 64);
    const auto dropped = static_cast<std::uint64_t>(bits);
    // Up when above a half, or at a half with an odd last bit. Computed, not
    // branched on: the branch would go either way at random.
    const std::uint64_t roundUp = (dropped > halfBits) | ((dropped == halfBits) & significand & 1);
    significand += roundUp;
    if (significand < roundUp) [[unlikely]] { // carried out of 64 bits
        significand = integerBit;
        if (++packedExponent == maxExponent)
            return Extended::infinity(negative);
    } else if (packedExponent == 0 && (significand & integerBit) != 0) {
        packedExponent = 1; // a subnormal rounded up to the smallest normal
    }
    return Extended::fromFields(negative, packedExponent, significand);
}

// roundPack for a nonzero result whose integer bit may sit anywhere.
[[gnu::always_inline]] inline Extended normalizeRoundPack(bool negative, int exponent, Wide bits)
{
    const int shift = bits >> 64 != 0 ? std::countl_zero(static_cast<std::uint64_t>(bits >> 64))
                                      : 64 + std::countl_zero(static_cast<std::uint64_t>(bits));
    return roundPack(negative, exponent - shift, bits << shift);
}

// `significand` moved from bits 63..126 down by `distance`, the bits that
// fall off the end folded into bit 0: the smaller addend, aligned. Mostly
// nothing falls off, and then one shift does it.
[[gnu::always_inline]] inline Wide alignedSignificand(std::uint64_t significand, int distance)
{
    if (distance <= 63) [[likely]]
        return Wide{significand} << (63 - distance);
    if (distance >= 127)
        return significand != 0;
    return (significand >> (distance - 63)) | ((significand << (127 - distance)) != 0);
}

// What remains after a division, reduced to what rounding needs, as the
// dropped bits: none, a quarter for below a half, a half, or three quarters
// for above a half.
std::uint64_t remainderBits(std::uint64_t remainder, std::uint64_t divisor)
{
    if (remainder == 0)
        return 0;
    const Wide twice = Wide{remainder} << 1;
    if (twice < divisor)
        return quarterBits;
    return twice == divisor ? halfBits : halfBits | quarterBits;
}

// a + b with `negativeA` and `negativeB` taken as the signs of a and b: the
// magnitudes added when the signs agree, else the smaller taken from the
// larger, whose sign the result keeps.
Extended addOrSubtract(Extended a, bool negativeA, Extended b, bool negativeB)
{
    const bool subtract = negativeA != negativeB;
    if (!isOrdinary(a) || !isOrdinary(b)) [[unlikely]] {
        if (isNaNOrRejected(a) || isNaNOrRejected(b))
            return nanResult(a, b);
        if (isInfinite(a) || isInfinite(b)) { // infinity minus infinity is invalid
            if (isInfinite(a) && isInfinite(b) && subtract)
                return defaultNaN;
            return Extended::infinity(isInfinite(a) ? negativeA : negativeB);
        }
    }
    // Order by magnitude so the difference is never negative; selected, not
    // branched on, as the order is anyone's guess.
    const int exponentA = effectiveExponentOf(a), exponentB = effectiveExponentOf(b);
    const bool swapped = exponentA < exponentB || (exponentA == exponentB && a.significand() < b.significand());
    const int largerExponent = swapped ? exponentB : exponentA;
    const int distance = swapped ? exponentB - exponentA : exponentA - exponentB;
    const bool negative = swapped ? negativeB : negativeA;
    // Bit 127 stays free for the carry of a sum.
    const Wide larger = Wide{swapped ? b.significand() : a.significand()} << 63;
    const Wide smaller = alignedSignificand(swapped ? a.significand() : b.significand(), distance);
    const Wide result = subtract ? larger - smaller : larger + smaller;
    if (result == 0) // x - x, or two zeros: -0 only when both were -0
        return zero(!subtract && negative);
    return normalizeRoundPack(negative, largerExponent + 1, result);
}

} // namespace

Extended Extended::fromInt64(std::int64_t value)
{
    if (value == 0)
        return Extended{};
    const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return normalizeRoundPack(value < 0, exponentBias + 63, Wide{magnitude} << 64);
}

Extended operator*(Extended a, Extended b)
{
    const bool negative = a.isNegative() != b.isNegative();
    if (!isOrdinary(a) || !isOrdinary(b)) [[unlikely]] {
        if (isNaNOrRejected(a) || isNaNOrRejected(b))
            return nanResult(a, b);
        if (isInfinite(a) || isInfinite(b)) // infinity times zero is invalid
            return isZero(a) || isZero(b) ? defaultNaN : Extended::infinity(negative);
        if (isZero(a) || isZero(b))
            return zero(negative);
    }
    const Unpacked x = unpackNormalized(a), y = unpackNormalized(b);
    const Wide product = Wide{x.significand} * y.significand; // its top bit is 126 or 127
    const int shift = static_cast<int>(product >> 127) ^ 1;
    return roundPack(negative, x.exponent + y.exponent - exponentBias + 1 - shift, product << shift);
}

Extended operator/(Extended a, Extended b)
{
    if (isNaNOrRejected(a) || isNaNOrRejected(b))
        return nanResult(a, b);
    const bool negative = a.isNegative() != b.isNegative();
    // Infinity by infinity and zero by zero are invalid.
    if (isInfinite(a))
        return isInfinite(b) ? defaultNaN : Extended::infinity(negative);
    if (isInfinite(b))
        return zero(negative);
    if (isZero(b))
        return isZero(a) ? defaultNaN : Extended::infinity(negative);
    if (isZero(a))
        return zero(negative);
    const Unpacked x = unpackNormalized(a), y = unpackNormalized(b);
    // A 64-bit quotient with its integer bit set: the dividend is shifted one
    // place less when its significand is the larger.
    const bool largerDividend = x.significand >= y.significand;
    const Wide dividend = Wide{x.significand} << (largerDividend ? 63 : 64);
    const auto quotient = static_cast<std::uint64_t>(dividend / y.significand);
    const auto remainder = static_cast<std::uint64_t>(dividend % y.significand);
    const int exponent = x.exponent - y.exponent + exponentBias - (largerDividend ? 0 : 1);
    return roundPack(negative, exponent, Wide{quotient} << 64 | remainderBits(remainder, y.significand));
}

Extended operator+(Extended a, Extended b)
{
    return addOrSubtract(a, a.isNegative(), b, b.isNegative());
}

Extended operator-(Extended a, Extended b)
{
    return addOrSubtract(a, a.isNegative(), b, !b.isNegative());
}

std::partial_ordering operator<=>(Extended a, Extended b)
{
    if (isNaNOrRejected(a) || isNaNOrRejected(b))
        return std::partial_ordering::unordered;
    if (isZero(a) && isZero(b))
        return std::partial_ordering::equivalent;
    if (a.isNegative() != b.isNegative())
        return a.isNegative() ? std::partial_ordering::less : std::partial_ordering::greater;
    // Same sign: the magnitudes order as (exponent, significand) pairs.
    const auto magnitude = [](Extended x) { return Wide{static_cast<std::uint64_t>(effectiveExponentOf(x))} << 64 | x.significand(); };
    const std::partial_ordering byMagnitude = magnitude(a) <=> magnitude(b);
    return a.isNegative() ? 0 <=> byMagnitude : byMagnitude;
}

std::int64_t Extended::nearestInteger() const
{
    constexpr std::int64_t outOfRange = std::int64_t{1} << 32;
    const Extended x = *this;
    if (x.biasedExponent() == maxExponent || isRejected(x))
        return outOfRange;
    const int exponent = effectiveExponentOf(x);
    if (exponent < exponentBias - 1) // below a half
        return 0;
    if (exponent >= exponentBias + 32) // 2^32 or more
        return outOfRange;
    // Split at the binary point: from 2^-1 up to 2^31, so 32 to 64 places.
    const int fractionBits = exponentBias + 63 - exponent;
    std::uint64_t whole = fractionBits == 64 ? 0 : x.significand() >> fractionBits;
    const std::uint64_t fraction = fractionBits == 64 ? x.significand() : x.significand() << (64 - fractionBits);
    whole += (fraction > halfBits) | ((fraction == halfBits) & whole & 1); // ties to even, without a branch
    const auto magnitude = static_cast<std::int64_t>(whole);
    return x.isNegative() ? -magnitude : magnitude;
}
