#include "differential.h"

#include <cstdio>

Outcome outcomeOf(Extended x)
{
    return {x.signAndExponent(), x.significand()};
}

Outcome outcomeOf(std::partial_ordering order)
{
    const std::uint64_t code = order == std::partial_ordering::less      ? 1
                               : order == std::partial_ordering::greater ? 2
                               : order == std::partial_ordering::equivalent ? 3
                                                                            : 4;
    return {code, 0};
}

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
    const char* const names[] = {"multiply", "divide", "add", "subtract", "compare", "roundToInt32", "fromInt64"};
    return names[static_cast<int>(operation)];
}

std::string differences(Operation operation, long count, bool numbersOnly, ReferenceOutcome reference)
{
    RandomOperands operands(0x1e9'5eed + static_cast<std::uint64_t>(operation), numbersOnly);
    std::string report;
    int reported = 0;
    for (long k = 0; k < count && reported < 5; ++k) {
        const OperationCase c = operands.caseFor(operation);
        const Outcome ours = extendedOutcome(operation, c);
        const Outcome theirs = reference(operation, c);
        if (ours == theirs)
            continue;
        char line[200];
        std::snprintf(line, sizeof line, "%s %04X:%016llX, %04X:%016llX (%lld): ours %llX:%016llX, reference %llX:%016llX\n",
                      nameOf(operation), c.a.signAndExponent(), static_cast<unsigned long long>(c.a.significand()),
                      c.b.signAndExponent(), static_cast<unsigned long long>(c.b.significand()),
                      static_cast<long long>(c.integer), static_cast<unsigned long long>(ours.high),
                      static_cast<unsigned long long>(ours.low), static_cast<unsigned long long>(theirs.high),
                      static_cast<unsigned long long>(theirs.low));
        report += line;
        ++reported;
    }
    return report;
}
