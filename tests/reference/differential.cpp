/*
 * Runs the same cases through the extended type and a reference function, and returns a text of
 * where they part. Each result is first reduced to an Outcome of two words by an outcomeOf
 * overload, so a reference has to use the same codes to agree. The boundary and random entry
 * points differ only in where their cases come from: both feed a Comparison through check and
 * finish with its report.
 */
#include "differential.h"

#include "boundary_operands.h"
#include "random_operands.h"

#include <cstdio>

namespace {

// Orderings and rounded integers are codes, not encodings, so isNaN must not be applied to them.
bool givesExtended(Operation operation)
{
    return operation != Operation::compare && operation != Operation::roundToInt32;
}

// Anything at the top exponent but infinity: our NaNs and a reference's.
bool isNaN(Outcome outcome)
{
    const auto x = Extended::fromBits(static_cast<std::uint16_t>(outcome.high), outcome.low);
    return x.biasedExponent() == Extended::maxExponent && x.significand() != Extended::integerBit;
}

// Runs cases through the extended type and a reference, and keeps the first
// few that differ.
class Comparison {
public:
    Comparison(Operation compared, Reference against) : operation(compared), reference(against) {}

    void check(const OperationCase& c)
    {
        const Outcome ours = extendedOutcome(operation, c);
        const Outcome theirs = reference.outcome(operation, c);
        // The count goes up only on a disagreement, and goes on rising after the fifth, when
        // descriptions stop.
        if (!agree(ours, theirs) && ++differing <= shown)
            describe(c, ours, theirs);
    }

    std::string report() const
    {
        // Up to five differences are all in lines already, and none leaves it empty. With eight,
        // five are described and "... 3 more" follows.
        if (differing <= shown)
            return lines;
        return lines + "... " + std::to_string(differing - shown) + " more\n";
    }

private:
    // Identical bits agree for every operation. The looser rule needs a NaN on both sides, so a
    // NaN against a number or an infinity still counts as a difference.
    bool agree(Outcome ours, Outcome theirs) const
    {
        if (ours == theirs)
            return true;
        return !reference.tellsNaNsApart && givesExtended(operation) && isNaN(ours) && isNaN(theirs);
    }

    void describe(const OperationCase& c, Outcome ours, Outcome theirs)
    {
        char line[200];
        std::snprintf(line, sizeof line, "%s %04X:%016llX, %04X:%016llX (%lld): ours %llX:%016llX, reference %llX:%016llX\n",
                      nameOf(operation), c.a.signAndExponent(), static_cast<unsigned long long>(c.a.significand()),
                      c.b.signAndExponent(), static_cast<unsigned long long>(c.b.significand()),
                      static_cast<long long>(c.integer), static_cast<unsigned long long>(ours.high),
                      static_cast<unsigned long long>(ours.low), static_cast<unsigned long long>(theirs.high),
                      static_cast<unsigned long long>(theirs.low));
        lines += line;
    }

    static constexpr long shown = 5;
    Operation operation;
    Reference reference;
    long differing = 0;
    std::string lines;
};

} // namespace

Outcome outcomeOf(Extended x)
{
    return {x.signAndExponent(), x.significand()};
}

Outcome outcomeOf(std::partial_ordering order)
{
    // Whatever is not less, greater or equivalent is unordered and gets 4. No ordering maps to 0,
    // so an empty Outcome matches none of them.
    const std::uint64_t code = order == std::partial_ordering::less      ? 1
                               : order == std::partial_ordering::greater ? 2
                               : order == std::partial_ordering::equivalent ? 3
                                                                            : 4;
    return {code, 0};
}

// The high word marks the fault, which keeps it apart from a rounded 0. The value passes through
// 32 unsigned bits, so -1 becomes 0xFFFFFFFF in the low word, without sign extension to 64 bits.
Outcome outcomeOf(std::optional<std::int32_t> rounded)
{
    if (!rounded)
        return {1, 0};
    return {0, static_cast<std::uint32_t>(*rounded)};
}

Outcome extendedOutcome(Operation operation, const OperationCase& c)
{
    switch (operation) {
    case Operation::multiply:
        return outcomeOf(c.a * c.b);
    case Operation::divide:
        return outcomeOf(c.a / c.b);
    case Operation::add:
        return outcomeOf(c.a + c.b);
    case Operation::subtract:
        return outcomeOf(c.a - c.b);
    case Operation::compare:
        return outcomeOf(c.a <=> c.b);
    case Operation::roundToInt32:
        return outcomeOf(c.a.roundedToInt32());
    case Operation::fromInt64:
        return outcomeOf(Extended::fromInt64(c.integer));
    }
    return {};
}

const char* nameOf(Operation operation)
{
    // Indexed by the enumerator's value, so the names must stay in the order of Operation, and a
    // new operation needs its name here.
    const char* const names[] = {"multiply", "divide", "add", "subtract", "compare", "roundToInt32", "fromInt64"};
    return names[static_cast<int>(operation)];
}

std::string boundaryDifferences(Operation operation, Reference reference)
{
    Comparison comparison(operation, reference);
    for (const OperationCase& c : boundaryCases(operation))
        comparison.check(c);
    return comparison.report();
}

std::string randomDifferences(Operation operation, long count, std::uint64_t seed, Reference reference)
{
    // Adding the operation's number gives each operation its own seed: from seed 10, multiply
    // starts at 10 and compare at 14. One generator serves the whole loop, so each case depends on
    // the draws before it.
    RandomOperands operands(seed + static_cast<std::uint64_t>(operation));
    Comparison comparison(operation, reference);
    for (long k = 0; k < count; ++k)
        comparison.check(operands.caseFor(operation));
    return comparison.report();
}
