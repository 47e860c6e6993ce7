#include "real6.h"

#include "faults.h"

#include <bit>
#include <cstring>

namespace {

constexpr int real6Bias = 129;
constexpr int fractionBits = 39;
constexpr std::uint64_t fractionMask = 0x0000'007F'FFFF'FFFF; // low 39 bits
constexpr std::uint64_t keptOverflow = 0x0000'0100'0000'0000; // 2^40
constexpr int droppedBits = 63 - fractionBits;                  // of the extended significand's 64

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
        return Extended{};
    // Same value, wider fields: rebias the exponent, put the integer bit back
    // in front of the fraction.
    return Extended::fromFields(signOf(packed), exponentOf(packed) - real6Bias + Extended::exponentBias,
                                Extended::integerBit | fractionOf(packed) << droppedBits);
}

void salva6(Real6& field, Extended value)
{
    const bool negative = value.isNegative();
    const int biased = value.biasedExponent();
    const std::uint64_t significand = value.significand();
    if (biased == Extended::maxExponent) // infinity; a NaN cannot arise from finite inputs
        throw EOverflow();
    if (biased == 0 || significand == 0) { // zero or far below 2^-128
        field = Real6{};
        return;
    }

    // Keep the top 40 bits and add the 41st: halves round away from zero.
    std::uint64_t kept = (significand >> droppedBits) + ((significand >> (droppedBits - 1)) & 1);
    int exponent = biased - Extended::exponentBias + real6Bias;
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
