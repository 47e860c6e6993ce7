#include "extended.h"

#include <bit>
#include <utility>

namespace {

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

// Finite, nonzero and normal, as the model's operands are until a population dies out.
bool isOrdinary(Extended x)
{
    return static_cast<unsigned>(x.biasedExponent() - 1) < maxExponent - 1 && (x.significand() & integerBit) != 0;
}

// A subnormal's significand has the weight of exponent 1.
int effectiveExponentOf(Extended x) { return x.biasedExponent() == 0 ? 1 : x.biasedExponent(); }

// The helpers of the hot path below are inlined into each operation: a call
// costs as much as the arithmetic.

// A 128-bit number as two 64-bit halves: an exact product or sum, or a
// significand with the bits below its last place. Halves rather than an
// __int128, because WebAssembly has no 128-bit arithmetic: there the compiler
// calls a library routine for each shift of an __int128, and the value goes
// through memory on the way.
struct Wide {
    std::uint64_t high;
    std::uint64_t low;
};

// The exact product of two 64-bit numbers. An __int128 product is one
// instruction where the CPU multiplies 64 by 64 bits into 128 (x86-64, arm64);
// WebAssembly has no such instruction, and there the compiler would call a
// library routine for it, so the product is built from 32-bit halves.
[[gnu::always_inline]] inline Wide wideProduct(std::uint64_t a, std::uint64_t b)
{
#if defined(__SIZEOF_INT128__) && !defined(__wasm__)
    __extension__ const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
#else
    // Four products of 32-bit halves, the middle ones added where they overlap.
    constexpr std::uint64_t lowHalf = 0xFFFF'FFFF;
    const std::uint64_t lowLow = (a & lowHalf) * (b & lowHalf);
    const std::uint64_t lowHigh = (a & lowHalf) * (b >> 32);
    const std::uint64_t highLow = (a >> 32) * (b & lowHalf);
    const std::uint64_t highHigh = (a >> 32) * (b >> 32);
    const std::uint64_t middle = (lowLow >> 32) + (lowHigh & lowHalf) + (highLow & lowHalf); // below 3 * 2^32
    return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32), middle << 32 | (lowLow & lowHalf)};
#endif
}

[[gnu::always_inline]] inline Wide sum(Wide a, Wide b)
{
    const std::uint64_t low = a.low + b.low;
    return {a.high + b.high + (low < a.low), low};
}

// a - b, for a >= b.
[[gnu::always_inline]] inline Wide difference(Wide a, Wide b)
{
    return {a.high - b.high - (a.low < b.low), a.low - b.low};
}

// Shifted left by `distance`, 0 to 63.
[[gnu::always_inline]] inline Wide shortShiftLeft(Wide bits, int distance)
{
    return {bits.high << distance | (bits.low >> 1) >> (63 - distance), bits.low << distance};
}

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
        return {0, (bits.high | bits.low) != 0};
    if (distance >= 64) { // the low half falls off whole
        bits = {0, bits.high | (bits.low != 0)};
        distance -= 64;
        if (distance == 0)
            return bits;
    }
    return {bits.high >> distance,
            bits.high << (64 - distance) | bits.low >> distance | (bits.low << (64 - distance) != 0)};
}

// The one rounding of the format. `bits` holds the exact result scaled so
// that its integer bit is bit 63 of the high half:
// value = bits * 2^(exponent - 16383 - 127), `exponent` unbounded. The low
// half is what rounding to 64 bits drops.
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
    std::uint64_t significand = bits.high;
    const std::uint64_t dropped = bits.low;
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
    if (bits.high == 0) { // only after a cancellation
        bits = {bits.low, 0};
        exponent -= 64;
    }
    const int shift = std::countl_zero(bits.high);
    return roundPack(negative, exponent - shift, shortShiftLeft(bits, shift));
}

// An addend placed at bits 63..126, bit 127 left free for the carry of a
// sum, and moved down by `distance`, the bits that fall off the end folded
// into bit 0. The larger addend stays in place; mostly nothing falls off the
// smaller one, and then a shift of each half does it.
[[gnu::always_inline]] inline Wide alignedSignificand(std::uint64_t significand, int distance)
{
    if (distance <= 63) [[likely]]
        return {(significand >> distance) >> 1, significand << (63 - distance)};
    if (distance >= 127)
        return {0, significand != 0};
    return {0, (significand >> (distance - 63)) | ((significand << (127 - distance)) != 0)};
}

// What remains after a division, reduced to what rounding needs, as the
// dropped bits: none, a quarter for below a half, a half, or three quarters
// for above a half.
std::uint64_t remainderBits(std::uint64_t remainder, std::uint64_t divisor)
{
    if (remainder == 0)
        return 0;
    // Twice the remainder against the divisor, without the doubling that
    // could overflow: the remainder is below the divisor.
    const std::uint64_t rest = divisor - remainder;
    if (remainder < rest)
        return quarterBits;
    return remainder == rest ? halfBits : halfBits | quarterBits;
}

// The quotient and remainder of a division whose quotient fits 64 bits
// (dividend.high < divisor). The model's iteration never divides, so an
// __int128 serves, which every compiler the program is built with divides by
// a library routine.
struct QuotientAndRemainder {
    std::uint64_t quotient;
    std::uint64_t remainder;
};

QuotientAndRemainder divide(Wide dividend, std::uint64_t divisor)
{
    __extension__ const unsigned __int128 wide = static_cast<unsigned __int128>(dividend.high) << 64 | dividend.low;
    return {static_cast<std::uint64_t>(wide / divisor), static_cast<std::uint64_t>(wide % divisor)};
}

// a + b with `negativeA` and `negativeB` taken as the signs of a and b: the
// magnitudes added when the signs agree, else the smaller taken from the
// larger, whose sign the result keeps.
[[gnu::always_inline]] inline Extended addOrSubtract(Extended a, bool negativeA, Extended b, bool negativeB)
{
    const bool subtract = negativeA != negativeB;
    if (!isOrdinary(a) || !isOrdinary(b)) [[unlikely]] {
        // Zero added, the commonest of these once a population has died out:
        // x + 0 is x, and 0 + 0 is -0 only when both are -0.
        if (isZero(a) && isZero(b))
            return zero(negativeA && negativeB);
        if (isZero(b) && isOrdinary(a))
            return Extended::fromFields(negativeA, a.biasedExponent(), a.significand());
        if (isZero(a) && isOrdinary(b))
            return Extended::fromFields(negativeB, b.biasedExponent(), b.significand());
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
    const Wide larger = alignedSignificand(swapped ? b.significand() : a.significand(), 0);
    const Wide smaller = alignedSignificand(swapped ? a.significand() : b.significand(), distance);
    const Wide result = subtract ? difference(larger, smaller) : sum(larger, smaller);
    if ((result.high | result.low) == 0) // x - x
        return zero(false);
    return normalizeRoundPack(negative, largerExponent + 1, result);
}

} // namespace

Extended Extended::fromInt64(std::int64_t value)
{
    if (value == 0)
        return Extended{};
    const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return normalizeRoundPack(value < 0, exponentBias + 63, {magnitude, 0});
}

Extended operator*(Extended a, Extended b)
{
    const bool negative = a.isNegative() != b.isNegative();
    if (!isOrdinary(a) || !isOrdinary(b)) [[unlikely]] {
        // Zero times a normal number or zero, the commonest of these once a
        // population has died out, before the rarer cases are looked for.
        if ((isZero(a) && (isZero(b) || isOrdinary(b))) || (isZero(b) && isOrdinary(a)))
            return zero(negative);
        if (isNaNOrRejected(a) || isNaNOrRejected(b))
            return nanResult(a, b);
        if (isInfinite(a) || isInfinite(b)) // infinity times zero is invalid
            return isZero(a) || isZero(b) ? defaultNaN : Extended::infinity(negative);
        if (isZero(a) || isZero(b))
            return zero(negative);
    }
    const Unpacked x = unpackNormalized(a), y = unpackNormalized(b);
    const Wide product = wideProduct(x.significand, y.significand); // its top bit is 126 or 127
    // Up one place when bit 127 is clear.
    const std::uint64_t shift = (product.high >> 63) ^ 1;
    const Wide normalized = {product.high << shift | (product.low >> 63 & shift), product.low << shift};
    return roundPack(negative, x.exponent + y.exponent - exponentBias + 1 - static_cast<int>(shift), normalized);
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
    // place less when its significand is the larger. Computed, not branched
    // on: which is the larger is anyone's guess.
    const std::uint64_t largerDividend = x.significand >= y.significand;
    const Wide dividend = {x.significand >> largerDividend, (x.significand & largerDividend) << 63};
    const auto [quotient, remainder] = divide(dividend, y.significand);
    const int exponent = x.exponent - y.exponent + exponentBias - 1 + static_cast<int>(largerDividend);
    return roundPack(negative, exponent, {quotient, remainderBits(remainder, y.significand)});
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
    const int exponentA = effectiveExponentOf(a), exponentB = effectiveExponentOf(b);
    const std::partial_ordering byMagnitude =
        exponentA != exponentB ? exponentA <=> exponentB : a.significand() <=> b.significand();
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
