#include "long_double_model.h"

#ifdef LEPRAVO_X87_REFERENCE

#include "conversions.h"
#include "decimal_text.h"
#include "faults.h"
#include "state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace x87 {

namespace {

// Powers of ten as the extended values nearest to them (1e28 and beyond are
// rounded; everything below is exact).
constexpr long double powersOfTen[32] = {
    0x8p-3L, // 1e0
    0xap+0L, // 1e1
    0xc.8p+3L, // 1e2
    0xf.ap+6L, // 1e3
    0x9.c4p+10L, // 1e4
    0xc.35p+13L, // 1e5
    0xf.424p+16L, // 1e6
    0x9.8968p+20L, // 1e7
    0xb.ebc2p+23L, // 1e8
    0xe.e6b28p+26L, // 1e9
    0x9.502f9p+30L, // 1e10
    0xb.a43b74p+33L, // 1e11
    0xe.8d4a51p+36L, // 1e12
    0x9.184e72ap+40L, // 1e13
    0xb.5e620f48p+43L, // 1e14
    0xe.35fa931ap+46L, // 1e15
    0x8.e1bc9bf04p+50L, // 1e16
    0xb.1a2bc2ec5p+53L, // 1e17
    0xd.e0b6b3a764p+56L, // 1e18
    0x8.ac7230489e8p+60L, // 1e19
    0xa.d78ebc5ac62p+63L, // 1e20
    0xd.8d726b7177a8p+66L, // 1e21
    0x8.78678326eac9p+70L, // 1e22
    0xa.968163f0a57b4p+73L, // 1e23
    0xd.3c21bcecceda1p+76L, // 1e24
    0x8.4595161401484ap+80L, // 1e25
    0xa.56fa5b99019a5c8p+83L, // 1e26
    0xc.ecb8f27f4200f3ap+86L, // 1e27
    0x8.13f3978f8940984p+90L, // 1e28
    0xa.18f07d736b90be5p+93L, // 1e29
    0xc.9f2c9cd04674edfp+96L, // 1e30
    0xf.c6f7c4045812296p+99L, // 1e31
};

constexpr long double powersOfTen32[16] = {
    0x8p-3L, // 1e0
    0x9.dc5ada82b70b59ep+103L, // 1e32
    0xc.2781f49ffcfa6d5p+209L, // 1e64
    0xe.fb3ab16c59b14a3p+315L, // 1e96
    0x9.3ba47c980e98cep+422L, // 1e128
    0xb.616a12b7fe617aap+528L, // 1e160
    0xe.070f78d3927556bp+634L, // 1e192
    0x8.a5296ffe33cc93p+741L, // 1e224
    0xa.a7eebfb9df9de8ep+847L, // 1e256
    0xd.226fc195c6a2f8cp+953L, // 1e288
    0x8.1842f29f2cce376p+1060L, // 1e320
    0x9.fa42700db900ad2p+1166L, // 1e352
    0xc.4c5e310aef8aa17p+1272L, // 1e384
    0xf.28a9c07e9b09c59p+1378L, // 1e416
    0x9.57a4ae1ebf7f3d4p+1485L, // 1e448
    0xb.83ed8dc0795a262p+1591L, // 1e480
};

constexpr long double powersOfTen512[10] = {
    0x8p-3L, // 1e0
    0xe.319a0aea60e91c7p+1697L, // 1e512
    0xc.976758681750c17p+3398L, // 1e1024
    0xb.2b8353b3993a7e4p+5099L, // 1e1536
    0x9.e8b3b5dc53d5de5p+6800L, // 1e2048
    0x8.ca554c020a1f0a6p+8501L, // 1e2560
    0xf.9895d25d88b5a8bp+10201L, // 1e3072
    0xd.d5dc8a2bf27f3f8p+11902L, // 1e3584
    0xc.46052028a20979bp+13603L, // 1e4096
    0xa.e3511626ed559fp+15304L, // 1e4608
};

long double accumulate(long double m, std::string_view digits)
{
    for (char digit : digits)
        m = m * 10 + (digit - '0');
    return m;
}

long double scaleByPowerOfTen(long double m, std::int64_t n)
{
    const std::uint64_t magnitude = n < 0 ? static_cast<std::uint64_t>(-n) : static_cast<std::uint64_t>(n);
    if (magnitude >= 5120)
        return n > 0 ? std::numeric_limits<long double>::infinity() : 0.0L;
    m = n > 0 ? m * powersOfTen[magnitude % 32] : m / powersOfTen[magnitude % 32];
    m = n > 0 ? m * powersOfTen32[(magnitude / 32) % 16] : m / powersOfTen32[(magnitude / 32) % 16];
    return n > 0 ? m * powersOfTen512[magnitude / 512] : m / powersOfTen512[magnitude / 512];
}

struct Check {
    Real6 ModelState::*field;
    long double above, below, reset;
    const char* message;
};

const Check checks[] = {
    {&ModelState::A, 1.0L, 1.5L, 1.1L, " non va bene,scegli A fra 1 e 1.5, esclusi "},
    {&ModelState::B, 0.0L, 1.0L, 0.001L, " non va bene,scegli B fra 0 e 1, esclusi "},
    {&ModelState::C, 0.9L, 1.0L, 0.99L, " non va bene,scegli C fra 0.9 e 1, esclusi "},
    {&ModelState::F, 0.0L, 0.01L, 0.0002L, " non va bene,scegli F fra 0 e 0.01, esclusi "},
};

void leggidati(InputWindow& window)
{
    Real6* const fields[] = {&stato.A, &stato.B, &stato.C, &stato.F, &stato.conigli[1], &stato.volpi[1]};
    for (int box = 1; box <= 6; ++box)
        store(*fields[box - 1], valreale(window.inputText(box)));
    stato.iterazioni = valintero(window.inputText(7)).value;

    const auto reject = [&](const char* message) {
        window.setPlotVisible(false);
        window.setErrorVisible(true);
        window.setErrorText(message);
    };
    for (const Check& check : checks) {
        const long double value = load(stato.*check.field);
        if (!(check.above < value && value < check.below)) {
            store(stato.*check.field, check.reset);
            return reject(check.message);
        }
    }
    if (!(stato.iterazioni < 20000)) {
        stato.iterazioni = 19999;
        return reject(" non va bene,scegli meno di 20000 iterazioni ");
    }
    window.setErrorVisible(false);
    window.setPlotVisible(true);
}

} // namespace

long double toLongDouble(Extended x)
{
    long double value = 0;
    const std::uint64_t significand = x.significand();
    const std::uint16_t signAndExponent = x.signAndExponent();
    std::memcpy(&value, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + sizeof significand, &signAndExponent, sizeof signAndExponent);
    return value;
}

Extended fromLongDouble(long double x)
{
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &x, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&x) + sizeof significand, sizeof signAndExponent);
    return Extended::fromBits(signAndExponent, significand);
}

long double valreale(std::string_view text)
{
    const DecimalText decimal = readDecimal(text);
    const long double m = accumulate(accumulate(0.0L, decimal.integerDigits), decimal.fractionDigits);
    if (decimal.status != 0)
        return m;
    const long double value = scaleByPowerOfTen(m, decimal.powerOfTen);
    return decimal.negative ? -value : value;
}

std::int32_t intero(long double value)
{
    // lrint is defined only where the result fits in a long, hence the guard.
    if (!(std::fabs(value) < 0x1p62L))
        throw EInvalidOp();
    const long rounded = std::lrint(value);
    if (rounded < std::numeric_limits<std::int32_t>::min() || rounded > std::numeric_limits<std::int32_t>::max())
        throw EInvalidOp();
    return static_cast<std::int32_t>(rounded);
}

long double load(const Real6& r)
{
    if (r.bytes[0] == 0)
        return 0.0L;
    // significand * 2^(e - 129 - 39): both factors exact, so the product is.
    static const std::array<long double, 256> significandScale = [] {
        std::array<long double, 256> scale{};
        for (std::size_t e = 1; e < scale.size(); ++e)
            scale[e] = std::ldexp(1.0L, static_cast<int>(e) - 129 - 39);
        return scale;
    }();
    std::uint64_t packed = 0;
    std::memcpy(&packed, r.bytes.data(), r.bytes.size());
    const auto significand = static_cast<std::int64_t>(((packed >> 8) & 0x7F'FFFF'FFFF) | 0x80'0000'0000);
    const long double magnitude = static_cast<long double>(significand) * significandScale[r.bytes[0]];
    return (packed >> 47) != 0 ? -magnitude : magnitude;
}

void store(Real6& field, long double value)
{
    ::salva6(field, fromLongDouble(value)); // reads bits only, no arithmetic
}

void arrotonda(InputWindow& window)
{
    leggidati(window);
    const std::int32_t steps = std::min(stato.iterazioni, 19999);
    const long double a = load(stato.A), b = load(stato.B), c = load(stato.C), f = load(stato.F);
    for (stato.i = 1; stato.i <= steps; ++stato.i) {
        const long double x = load(stato.conigli[stato.i]);
        const long double y = load(stato.volpi[stato.i]);
        store(stato.conigli[stato.i + 1], a * x - b * x * y);
        store(stato.volpi[stato.i + 1], c * y + f * x * y);
    }
    for (stato.i = 1; stato.i <= steps; ++stato.i) {
        stato.puntix[stato.i] = intero(load(stato.conigli[stato.i]));
        stato.puntiy[stato.i] = intero(load(stato.volpi[stato.i]));
    }
}

} // namespace x87

#endif
