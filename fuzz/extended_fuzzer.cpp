// Operands decoded from the fuzzer's bytes through every operation of the
// extended type and through the x87 unit: the results must have the same
// bits. The decoding leans towards the boundaries of the format (see
// boundary_operands.h), so that mutations of a few bytes move between them.
#include "boundary_operands.h"
#include "x87_outcome.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace {

constexpr int bias = Extended::exponentBias;
constexpr auto exponentCount = static_cast<unsigned>(std::size(boundaryExponents));
constexpr auto significandCount = static_cast<unsigned>(std::size(boundarySignificands));

// Reads the input a byte at a time; past its end every byte is 0.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : next(data), end(data + size) {}

    std::uint8_t byte() { return next < end ? *next++ : 0; }

    std::uint64_t word()
    {
        std::uint64_t bits = 0;
        for (int k = 0; k < 8; ++k)
            bits = bits << 8 | byte();
        return bits;
    }

private:
    const std::uint8_t* next;
    const std::uint8_t* end;
};

// Each operand takes four bytes, and eight more when its significand has
// random bits:
//   byte 0: bit 7 the sign; below it a boundary exponent, or one placed by
//     the previous operand's so that the result lands at a boundary: the same
//     (sums that align or cancel), or a product or quotient at the bottom or
//     the top of the range
//   byte 1: a signed step added to that exponent
//   byte 2: a boundary significand or the previous operand's (low 4 bits),
//     taken as it is, with one bit flipped, with random bits from some place
//     down, or all random (bits 4 and 5)
//   byte 3: which bit, or from which place
class OperandDecoder {
public:
    explicit OperandDecoder(Bytes& input) : bytes(input) {}

    Extended next()
    {
        const std::uint8_t signAndExponent = bytes.byte();
        const int step = static_cast<std::int8_t>(bytes.byte());
        const int exponent = std::clamp(baseExponent(signAndExponent & 0x7F) + step, 0, Extended::maxExponent);
        const std::uint64_t significand = nextSignificand();
        previous = Extended::fromFields((signAndExponent & 0x80) != 0, exponent, significand);
        return previous;
    }

private:
    int baseExponent(unsigned choice) const
    {
        if (choice < exponentCount)
            return boundaryExponents[choice];
        const int before = previous.biasedExponent();
        switch (choice % 5) {
        case 0:
            return before;
        case 1: // a product at the smallest normal exponent
            return bias + 1 - before;
        case 2: // a product at the largest
            return Extended::maxExponent - 1 + bias - before;
        case 3: // a quotient at the smallest
            return before + bias - 1;
        default: // a quotient at the largest
            return before - (Extended::maxExponent - 1) + bias;
        }
    }

    std::uint64_t nextSignificand()
    {
        const std::uint8_t shape = bytes.byte();
        const unsigned at = bytes.byte() % 64u;
        const unsigned pick = shape & 0x0F;
        const std::uint64_t pattern = pick < significandCount ? boundarySignificands[pick] : previous.significand();
        switch (shape >> 4 & 3) {
        case 0:
            return pattern;
        case 1:
            return pattern ^ std::uint64_t{1} << at;
        case 2:
            return pattern ^ bytes.word() >> at;
        default:
            return bytes.word();
        }
    }

    Bytes& bytes;
    Extended previous;
};

// A power of two moved by a signed step, or any 64 bits.
std::int64_t integerFrom(Bytes& bytes)
{
    const std::uint8_t shape = bytes.byte();
    if ((shape & 0x80) != 0)
        return static_cast<std::int64_t>(bytes.word());
    const auto step = static_cast<std::uint64_t>(static_cast<std::int8_t>(bytes.byte()));
    const std::uint64_t magnitude = (std::uint64_t{1} << (shape & 63)) + step;
    return static_cast<std::int64_t>((shape & 0x40) != 0 ? 0 - magnitude : magnitude);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!x87RoundsToNearestAt64Bits()) {
        std::fputs("the x87 control word does not round to nearest at 64 bits: the reference would be wrong\n", stderr);
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bytes bytes(data, size);
    OperandDecoder operands(bytes);
    OperationCase c;
    c.a = operands.next();
    c.b = operands.next();
    c.integer = integerFrom(bytes);
    for (Operation operation : everyOperation)
        if (extendedOutcome(operation, c) != x87Outcome(operation, c))
            __builtin_trap();
    return 0;
}
