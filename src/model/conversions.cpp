#include "conversions.h"

#include "faults.h"

#include <cmath>
#include <limits>

namespace {

// Powers of ten as the extended values nearest to them (1e28 and beyond are
// rounded; everything below is exact).
constexpr Extended powersOfTen[32] = {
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

constexpr Extended powersOfTen32[16] = {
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

constexpr Extended powersOfTen512[10] = {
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

// Reads a text left to right; positions are 1-based as the statuses count them.
class Cursor {
public:
    explicit Cursor(std::string_view text) : chars(text) {}

    bool atEnd() const { return next >= chars.size(); }
    char peek() const { return atEnd() ? '\0' : chars[next]; }
    void advance() { ++next; }
    std::int32_t position() const { return static_cast<std::int32_t>(next + 1); }

    bool take(char c)
    {
        if (atEnd() || chars[next] != c)
            return false;
        ++next;
        return true;
    }

    void skipSpaces()
    {
        while (take(' ')) {
        }
    }

    // One optional '+' or '-'; true when it was '-'.
    bool takeSign()
    {
        if (take('-'))
            return true;
        take('+');
        return false;
    }

private:
    std::string_view chars;
    std::size_t next = 0; // index of the next character to read
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexDigitValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Accumulates decimal digits into `m` (value * 10 + digit, in extended
// precision, saturating at infinity); returns how many it read.
std::int64_t readDigits(Cursor& cursor, Extended& m)
{
    std::int64_t count = 0;
    for (; isDigit(cursor.peek()); cursor.advance(), ++count)
        m = m * 10 + (cursor.peek() - '0');
    return count;
}

// M * 10^n in the three steps of the conversion, each power correctly
// rounded and each step rounded to nearest-even. A factor of 1 is exact.
Extended scaleByPowerOfTen(Extended m, std::int64_t n)
{
    const std::uint64_t magnitude = n < 0 ? static_cast<std::uint64_t>(-n) : static_cast<std::uint64_t>(n);
    if (magnitude >= 5120)
        return n > 0 ? std::numeric_limits<Extended>::infinity() : 0.0L;
    const Extended factors[] = {powersOfTen[magnitude % 32], powersOfTen32[(magnitude / 32) % 16],
                                powersOfTen512[magnitude / 512]};
    for (Extended factor : factors)
        m = n > 0 ? m * factor : m / factor;
    return m;
}

} // namespace

RealReading valreale(std::string_view text)
{
    Cursor cursor(text);
    cursor.skipSpaces();
    const bool negative = cursor.takeSign();
    Extended m = 0;
    // Empty, spaces only, or a lone sign.
    if (cursor.atEnd())
        return {m, cursor.position()};

    readDigits(cursor, m);
    std::int64_t fractionDigits = 0;
    if (cursor.take('.'))
        fractionDigits = readDigits(cursor, m);

    std::int32_t exponent = 0;
    if (cursor.take('E') || cursor.take('e')) {
        const bool negativeExponent = cursor.takeSign();
        if (!isDigit(cursor.peek()))
            return {m, cursor.position()};
        // The exponent is a 32-bit integer: a huge one wraps around.
        std::uint32_t magnitude = 0;
        for (; isDigit(cursor.peek()); cursor.advance())
            magnitude = magnitude * 10 + static_cast<std::uint32_t>(cursor.peek() - '0');
        exponent = static_cast<std::int32_t>(negativeExponent ? 0u - magnitude : magnitude);
    }
    if (!cursor.atEnd())
        return {m, cursor.position()};

    const Extended value = scaleByPowerOfTen(m, std::int64_t{exponent} - fractionDigits);
    return {negative ? -value : value, 0};
}

IntegerReading valintero(std::string_view text)
{
    Cursor cursor(text);
    cursor.skipSpaces();
    std::uint32_t value = 0; // 32-bit pattern, wrapping as the digits go in

    if (cursor.take('$')) {
        if (cursor.atEnd())
            return {0, cursor.position()};
        for (; !cursor.atEnd(); cursor.advance()) {
            const int digit = hexDigitValue(cursor.peek());
            if (digit < 0 || value > 0x0FFF'FFFF)
                return {static_cast<std::int32_t>(value), cursor.position()};
            value = value * 16 + static_cast<std::uint32_t>(digit);
        }
        return {static_cast<std::int32_t>(value), 0};
    }

    const bool negative = cursor.takeSign();
    if (cursor.atEnd())
        return {0, cursor.position()};
    for (; !cursor.atEnd(); cursor.advance()) {
        if (!isDigit(cursor.peek()) || value > 214748364)
            return {static_cast<std::int32_t>(value), cursor.position()};
        value = value * 10 + static_cast<std::uint32_t>(cursor.peek() - '0');
    }

    const auto result = static_cast<std::int32_t>(negative ? 0u - value : value);
    const bool wrongSide = negative ? result > 0 : result < 0;
    return {result, wrongSide ? cursor.position() : 0};
}

std::string strintero(std::int32_t value)
{
    return std::to_string(value);
}

std::int32_t intero(Extended value)
{
    // lrint rounds in the current mode, ties to even, straight to a whole
    // number without switching the unit's rounding mode as a cast would; it
    // is defined only where the result fits in a long, hence the first test.
    if (!(std::fabs(value) < 0x1p62L))
        throw EInvalidOp();
    const long rounded = std::lrint(value);
    if (rounded < std::numeric_limits<std::int32_t>::min() || rounded > std::numeric_limits<std::int32_t>::max())
        throw EInvalidOp();
    return static_cast<std::int32_t>(rounded);
}
