#include "real6.h"

#include "faults.h"

#include <bit>
#include <cstring>

namespace {

constexpr int real6Bias = 129;
constexpr int extendedBias = 16383;
constexpr int fractionBits = 39;
constexpr std::uint64_t fractionMask = 0x0000'007F'FFFF'FFFF; // low 39 bits
constexpr std::uint64_t keptOverflow = 0x0000'0100'0000'0000; // 2^40

// The 80-bit pattern of an extended value: explicit 64-bit significand,
// then 15 exponent bits and the sign.
struct ExtendedBits {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
};

ExtendedBits bitsOf(Extended value)
{
    ExtendedBits bits{};
    std::memcpy(&bits.significand, &value, sizeof bits.significand);
    std::memcpy(&bits.signAndExponent, reinterpret_cast<const unsigned char*>(&value) + 8,
                sizeof bits.signAndExponent);
    return bits;
}

// significandScale[e] = 2^(e - 129 - 39), the weight of the significand's
// last bit for exponent byte e (unused for e == 0, which means zero).
constexpr std::array<Extended, 256> makeSignificandScale()
{
    std::array<Extended, 256> scale{};
    Extended weight = 1.0L;
    for (int k = 0; k < real6Bias + fractionBits - 1; ++k)
        weight /= 2; // exact: 2^-167 is far inside the extended range
    for (std::size_t e = 1; e < scale.size(); ++e, weight *= 2)
        scale[e] = weight;
    return scale;
}

constexpr std::array<Extended, 256> significandScale = makeSignificandScale();

// The six bytes as one little-endian 48-bit number: exponent in bits 0-7,
// fraction in bits 8-46, sign in bit 47.
static_assert(std::endian::native == std::endian::little);

// Read and written as four bytes and two, which the machine does in two moves
// with no round trip through memory.
std::uint64_t packedOf(const Real6& r)
{
    std::uint32_t low = 0;
    std::uint16_t high = 0;
    std::memcpy(&low, r.bytes.data(), sizeof low);
    std::memcpy(&high, r.bytes.data() + sizeof low, sizeof high);
    return low | std::uint64_t{high} << 32;
}

std::uint8_t exponentOf(std::uint64_t packed) { return static_cast<std::uint8_t>(packed); }
std::uint64_t fractionOf(std::uint64_t packed) { return (packed >> 8) & fractionMask; }
bool signOf(std::uint64_t packed) { return (packed >> 47) != 0; }

Real6 encode(bool negative, int exponent, std::uint64_t fraction)
{
    const std::uint64_t packed = static_cast<std::uint64_t>(exponent) | fraction << 8 |
                                 static_cast<std::uint64_t>(negative) << 47;
    const auto low = static_cast<std::uint32_t>(packed);
    const auto high = static_cast<std::uint16_t>(packed >> 32);
    Real6 r;
    std::memcpy(r.bytes.data(), &low, sizeof low);
    std::memcpy(r.bytes.data() + sizeof low, &high, sizeof high);
    return r;
}

} // namespace

Extended carica6(const Real6& r)
{
    const std::uint64_t packed = packedOf(r);
    if (exponentOf(packed) == 0)
        return 0.0L;
    // The 40-bit significand converts exactly, and scaling by a power of two
    // is exact: no rounding anywhere.
    const auto significand = static_cast<std::int64_t>((std::uint64_t{1} << fractionBits) | fractionOf(packed));
    const Extended magnitude = static_cast<Extended>(significand) * significandScale[exponentOf(packed)];
    return signOf(packed) ? -magnitude : magnitude;
}

void salva6(Real6& field, Extended value)
{
    const ExtendedBits bits = bitsOf(value);
    const bool negative = (bits.signAndExponent & 0x8000) != 0;
    const int biased = bits.signAndExponent & 0x7FFF;
    if (biased == 0x7FFF) // infinity; a NaN cannot arise from finite inputs
        throw EOverflow();
    if (biased == 0 || bits.significand == 0) { // zero or far below 2^-128
        field = Real6{};
        return;
    }

    // Keep the top 40 bits and add the 41st: halves round away from zero.
    std::uint64_t kept = (bits.significand >> 24) + ((bits.significand >> 23) & 1);
    int exponent = biased - extendedBias + real6Bias;
    if (kept == keptOverflow) {
        kept >>= 1;
        ++exponent;
    }
    if (exponent <= 0) {
        field = Real6{};
        return;
    }
    if (exponent > 255)
        throw EOverflow();
    field = encode(negative, exponent, kept & fractionMask);
}
