#include "conversions.h"

#include "decimal_text.h"
#include "faults.h"

#include <optional>

namespace {

// Powers of ten as the extended values nearest to them, as bit patterns
// (1e28 and beyond are rounded; everything below is exact).
constexpr Extended powersOfTen[32] = {
    Extended::fromBits(0x3FFF, 0x8000'0000'0000'0000), // 1e0
    Extended::fromBits(0x4002, 0xA000'0000'0000'0000), // 1e1
    Extended::fromBits(0x4005, 0xC800'0000'0000'0000), // 1e2
    Extended::fromBits(0x4008, 0xFA00'0000'0000'0000), // 1e3
    Extended::fromBits(0x400C, 0x9C40'0000'0000'0000), // 1e4
    Extended::fromBits(0x400F, 0xC350'0000'0000'0000), // 1e5
    Extended::fromBits(0x4012, 0xF424'0000'0000'0000), // 1e6
    Extended::fromBits(0x4016, 0x9896'8000'0000'0000), // 1e7
    Extended::fromBits(0x4019, 0xBEBC'2000'0000'0000), // 1e8
    Extended::fromBits(0x401C, 0xEE6B'2800'0000'0000), // 1e9
    Extended::fromBits(0x4020, 0x9502'F900'0000'0000), // 1e10
    Extended::fromBits(0x4023, 0xBA43'B740'0000'0000), // 1e11
    Extended::fromBits(0x4026, 0xE8D4'A510'0000'0000), // 1e12
    Extended::fromBits(0x402A, 0x9184'E72A'0000'0000), // 1e13
    Extended::fromBits(0x402D, 0xB5E6'20F4'8000'0000), // 1e14
    Extended::fromBits(0x4030, 0xE35F'A931'A000'0000), // 1e15
    Extended::fromBits(0x4034, 0x8E1B'C9BF'0400'0000), // 1e16
    Extended::fromBits(0x4037, 0xB1A2'BC2E'C500'0000), // 1e17
    Extended::fromBits(0x403A, 0xDE0B'6B3A'7640'0000), // 1e18
    Extended::fromBits(0x403E, 0x8AC7'2304'89E8'0000), // 1e19
    Extended::fromBits(0x4041, 0xAD78'EBC5'AC62'0000), // 1e20
    Extended::fromBits(0x4044, 0xD8D7'26B7'177A'8000), // 1e21
    Extended::fromBits(0x4048, 0x8786'7832'6EAC'9000), // 1e22
    Extended::fromBits(0x404B, 0xA968'163F'0A57'B400), // 1e23
    Extended::fromBits(0x404E, 0xD3C2'1BCE'CCED'A100), // 1e24
    Extended::fromBits(0x4052, 0x8459'5161'4014'84A0), // 1e25
    Extended::fromBits(0x4055, 0xA56F'A5B9'9019'A5C8), // 1e26
    Extended::fromBits(0x4058, 0xCECB'8F27'F420'0F3A), // 1e27
    Extended::fromBits(0x405C, 0x813F'3978'F894'0984), // 1e28
    Extended::fromBits(0x405F, 0xA18F'07D7'36B9'0BE5), // 1e29
    Extended::fromBits(0x4062, 0xC9F2'C9CD'0467'4EDF), // 1e30
    Extended::fromBits(0x4065, 0xFC6F'7C40'4581'2296), // 1e31
};

constexpr Extended powersOfTen32[16] = {
    Extended::fromBits(0x3FFF, 0x8000'0000'0000'0000), // 1e0
    Extended::fromBits(0x4069, 0x9DC5'ADA8'2B70'B59E), // 1e32
    Extended::fromBits(0x40D3, 0xC278'1F49'FFCF'A6D5), // 1e64
    Extended::fromBits(0x413D, 0xEFB3'AB16'C59B'14A3), // 1e96
    Extended::fromBits(0x41A8, 0x93BA'47C9'80E9'8CE0), // 1e128
    Extended::fromBits(0x4212, 0xB616'A12B'7FE6'17AA), // 1e160
    Extended::fromBits(0x427C, 0xE070'F78D'3927'556B), // 1e192
    Extended::fromBits(0x42E7, 0x8A52'96FF'E33C'C930), // 1e224
    Extended::fromBits(0x4351, 0xAA7E'EBFB'9DF9'DE8E), // 1e256
    Extended::fromBits(0x43BB, 0xD226'FC19'5C6A'2F8C), // 1e288
    Extended::fromBits(0x4426, 0x8184'2F29'F2CC'E376), // 1e320
    Extended::fromBits(0x4490, 0x9FA4'2700'DB90'0AD2), // 1e352
    Extended::fromBits(0x44FA, 0xC4C5'E310'AEF8'AA17), // 1e384
    Extended::fromBits(0x4564, 0xF28A'9C07'E9B0'9C59), // 1e416
    Extended::fromBits(0x45CF, 0x957A'4AE1'EBF7'F3D4), // 1e448
    Extended::fromBits(0x4639, 0xB83E'D8DC'0795'A262), // 1e480
};

constexpr Extended powersOfTen512[10] = {
    Extended::fromBits(0x3FFF, 0x8000'0000'0000'0000), // 1e0
    Extended::fromBits(0x46A3, 0xE319'A0AE'A60E'91C7), // 1e512
    Extended::fromBits(0x4D48, 0xC976'7586'8175'0C17), // 1e1024
    Extended::fromBits(0x53ED, 0xB2B8'353B'3993'A7E4), // 1e1536
    Extended::fromBits(0x5A92, 0x9E8B'3B5D'C53D'5DE5), // 1e2048
    Extended::fromBits(0x6137, 0x8CA5'54C0'20A1'F0A6), // 1e2560
    Extended::fromBits(0x67DB, 0xF989'5D25'D88B'5A8B), // 1e3072
    Extended::fromBits(0x6E80, 0xDD5D'C8A2'BF27'F3F8), // 1e3584
    Extended::fromBits(0x7525, 0xC460'5202'8A20'979B), // 1e4096
    Extended::fromBits(0x7BCA, 0xAE35'1162'6ED5'59F0), // 1e4608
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

// The digits read so far, or none.
std::string_view digitsAt(Cursor& cursor, std::string_view text)
{
    const auto first = static_cast<std::size_t>(cursor.position() - 1);
    while (isDigit(cursor.peek()))
        cursor.advance();
    return text.substr(first, static_cast<std::size_t>(cursor.position() - 1) - first);
}

// Appends the digits to `m` one at a time: m * 10 + digit, each step rounded
// to nearest-even, saturating at infinity.
Extended accumulate(Extended m, std::string_view digits)
{
    const Extended ten = powersOfTen[1];
    for (char digit : digits)
        m = m * ten + Extended::fromInt64(digit - '0');
    return m;
}

// M * 10^n in the three steps of the conversion, each power correctly
// rounded and each step rounded to nearest-even. A factor of 1 is exact.
Extended scaleByPowerOfTen(Extended m, std::int64_t n)
{
    const std::uint64_t magnitude = n < 0 ? static_cast<std::uint64_t>(-n) : static_cast<std::uint64_t>(n);
    if (magnitude >= 5120)
        return n > 0 ? Extended::infinity(false) : Extended{};
    const Extended factors[] = {powersOfTen[magnitude % 32], powersOfTen32[(magnitude / 32) % 16],
                                powersOfTen512[magnitude / 512]};
    for (Extended factor : factors)
        m = n > 0 ? m * factor : m / factor;
    return m;
}

} // namespace

DecimalText readDecimal(std::string_view text)
{
    DecimalText decimal;
    Cursor cursor(text);
    cursor.skipSpaces();
    decimal.negative = cursor.takeSign();
    // Empty, spaces only, or a lone sign.
    if (cursor.atEnd()) {
        decimal.status = cursor.position();
        return decimal;
    }

    decimal.integerDigits = digitsAt(cursor, text);
    if (cursor.take('.'))
        decimal.fractionDigits = digitsAt(cursor, text);

    std::int32_t exponent = 0;
    if (cursor.take('E') || cursor.take('e')) {
        const bool negativeExponent = cursor.takeSign();
        if (!isDigit(cursor.peek())) {
            decimal.status = cursor.position();
            return decimal;
        }
        // The exponent is a 32-bit integer: a huge one wraps around.
        std::uint32_t magnitude = 0;
        for (; isDigit(cursor.peek()); cursor.advance())
            magnitude = magnitude * 10 + static_cast<std::uint32_t>(cursor.peek() - '0');
        exponent = static_cast<std::int32_t>(negativeExponent ? 0u - magnitude : magnitude);
    }
    if (!cursor.atEnd()) {
        decimal.status = cursor.position();
        return decimal;
    }
    decimal.powerOfTen = std::int64_t{exponent} - std::ssize(decimal.fractionDigits);
    return decimal;
}

RealReading valreale(std::string_view text)
{
    const DecimalText decimal = readDecimal(text);
    const Extended m = accumulate(accumulate(Extended{}, decimal.integerDigits), decimal.fractionDigits);
    if (decimal.status != 0)
        return {m, decimal.status};
    const Extended value = scaleByPowerOfTen(m, decimal.powerOfTen);
    return {decimal.negative ? -value : value, 0};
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
    const std::optional<std::int32_t> rounded = value.roundedToInt32();
    if (!rounded)
        throw EInvalidOp();
    return *rounded;
}
