/*
 * Repeats the model's calculation in long double, on the shared stato, to give results the
 * extended type can be compared with. arrotonda drives it: leggidati parses the window's texts
 * into stato and checks them, then the two sequences are stepped forward and finally rounded to
 * integer points. Between steps the values live as 6-byte reals, so load and store are part of the
 * arithmetic and not mere copying. The text conversion builds on tables of powers of ten that are
 * filled on first use.
 */
#include "long_double_model.h"

#ifdef LEPRAVO_X87_REFERENCE

#include "conversions.h"
#include "decimal_text.h"
#include "faults.h"
#include "state.h"
#include "validation_messages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <limits>

namespace x87 {

namespace {

// 10^k as the C library reads "1ek": correctly rounded to long double.
long double powerOfTen(int k)
{
    return std::strtold(("1e" + std::to_string(k)).c_str(), nullptr);
}

// The three tables of the conversion: 10^k, 10^(32k) and 10^(512k).
struct PowersOfTen {
    std::array<long double, 32> units;
    std::array<long double, 16> thirtyTwos;
    std::array<long double, 10> fiveTwelves;
};

// Built once, on the first call. The largest entries, 10^31, 10^480 and 10^4608, together reach
// 10^5119, which is why scaleByPowerOfTen cuts off at 5120.
const PowersOfTen& powers()
{
    static const PowersOfTen tables = [] {
        PowersOfTen t{};
        for (std::size_t k = 0; k < t.units.size(); ++k)
            t.units[k] = powerOfTen(static_cast<int>(k));
        for (std::size_t k = 0; k < t.thirtyTwos.size(); ++k)
            t.thirtyTwos[k] = powerOfTen(32 * static_cast<int>(k));
        for (std::size_t k = 0; k < t.fiveTwelves.size(); ++k)
            t.fiveTwelves[k] = powerOfTen(512 * static_cast<int>(k));
        return t;
    }();
    return tables;
}

// significandScale[e] = 2^(e - 129 - 39), the weight of a 6-byte real's
// last significand bit for exponent byte e.
constexpr std::array<long double, 256> significandScale = [] {
    std::array<long double, 256> scale{};
    long double weight = 1.0L;
    // 167 halvings leave 2^-167, the weight for exponent byte 1, and each later entry doubles it
    // exactly. Entry 0 stays zero and is not used, since load returns early for that byte.
    for (int k = 0; k < 129 + 39 - 1; ++k)
        weight /= 2;
    for (std::size_t e = 1; e < scale.size(); ++e, weight *= 2)
        scale[e] = weight;
    return scale;
}();

// Continues from m, so a second call appends its digits: "12" and then "5" give 125. Up to 19
// digits stay exact in 64 bits; beyond that each step may round, so the digit order and the
// grouping affect the last bits.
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
    const PowersOfTen& p = powers();
    // Splits the power into three table indices: 1000 is 8 + 32 * 15 + 512 * 1. Each step rounds,
    // so the order of the factors matters to the result. Negative powers divide by the table
    // entry, because a reciprocal such as 10^-1 has no exact binary form.
    for (long double factor : {p.units[magnitude % 32], p.thirtyTwos[(magnitude / 32) % 16], p.fiveTwelves[magnitude / 512]})
        m = n > 0 ? m * factor : m / factor;
    return m;
}

// The limits are exclusive: a value equal to above or below is rejected, and reset takes its place
// in the field.
struct Check {
    Real6 ModelState::*field;
    long double above, below, reset;
    const char* message;
};

// The order decides which message appears, as leggidati stops at the first constant that fails.
const Check checks[] = {
    {&ModelState::A, 1.0L, 1.5L, 1.1L, validation_messages::constantA},
    {&ModelState::B, 0.0L, 1.0L, 0.001L, validation_messages::constantB},
    {&ModelState::C, 0.9L, 1.0L, 0.99L, validation_messages::constantC},
    {&ModelState::F, 0.0L, 0.01L, 0.0002L, validation_messages::constantF},
};

// All seven texts are stored before the first check, so a rejected input has already replaced the
// earlier state. The starting values conigli[1] and volpi[1] have no range check.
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
        // Read back from stato, so the limits apply to the value as rounded to six bytes, not to
        // the number parsed from the text.
        const long double value = load(stato.*check.field);
        if (!(check.above < value && value < check.below)) {
            store(stato.*check.field, check.reset);
            return reject(check.message);
        }
    }
    if (!(stato.iterazioni < 20000)) {
        stato.iterazioni = 19999;
        return reject(validation_messages::iterationCount);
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
    // Relies on the x87 layout in memory: eight bytes of significand, then two of sign and
    // exponent. Copying bytes avoids arithmetic, which would alter a signalling NaN or reject an
    // unnormal.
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
    // Both digit runs form one integer, which is scaled once afterwards. With a nonzero status
    // that integer is returned as it is, without scale or sign.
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
    // The range is tested after rounding: 2147483647.25 becomes 2147483647 and passes, while
    // 2147483647.5 rounds to the even 2147483648 and throws.
    if (rounded < std::numeric_limits<std::int32_t>::min() || rounded > std::numeric_limits<std::int32_t>::max())
        throw EInvalidOp();
    return static_cast<std::int32_t>(rounded);
}

long double load(const Real6& r)
{
    if (r.bytes[0] == 0)
        return 0.0L;
    std::uint32_t low = 0;
    std::uint16_t high = 0;
    std::memcpy(&low, r.bytes.data(), sizeof low);
    std::memcpy(&high, r.bytes.data() + sizeof low, sizeof high);
    const std::uint64_t packed = low | std::uint64_t{high} << 32;
    // Takes the 39 stored bits above the exponent byte and adds the implied leading one. For 1.0
    // the exponent byte is 129 and the significand 2^39, times a weight of 2^-39. Bit 47 is the
    // sign.
    const auto significand = static_cast<std::int64_t>(((packed >> 8) & 0x7F'FFFF'FFFF) | 0x80'0000'0000);
    // Both factors are exact, so the product is.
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
    // The clamp matters when a constant was rejected: leggidati then returns before it checks the
    // count, and the run still goes ahead with the reset constant. A count of zero or less skips
    // both loops.
    const std::int32_t steps = std::min(stato.iterazioni, 19999);
    const long double a = load(stato.A), b = load(stato.B), c = load(stato.C), f = load(stato.F);
    for (stato.i = 1; stato.i <= steps; ++stato.i) {
        const long double x = load(stato.conigli[stato.i]);
        const long double y = load(stato.volpi[stato.i]);
        // Each step starts from the stored, rounded values of the one before, so keeping x and y
        // in long double across steps would change the sequence. The last step writes index steps
        // + 1, up to 20000.
        store(stato.conigli[stato.i + 1], a * x - b * x * y);
        store(stato.volpi[stato.i + 1], c * y + f * x * y);
    }
    // A separate pass, so both sequences are complete before intero can throw. If it does, stato.i
    // stays at the failing index and the earlier points remain stored.
    for (stato.i = 1; stato.i <= steps; ++stato.i) {
        stato.puntix[stato.i] = intero(load(stato.conigli[stato.i]));
        stato.puntiy[stato.i] = intero(load(stato.volpi[stato.i]));
    }
}

} // namespace x87

#endif
