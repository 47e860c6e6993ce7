#pragma once

#include "random_operands.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

// What one operation produced, reduced to bits that two implementations must
// share exactly: an extended result, an ordering, or a rounded integer.
struct Outcome {
    std::uint64_t high = 0, low = 0;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

Outcome outcomeOf(Extended x);
Outcome outcomeOf(std::partial_ordering order);
Outcome outcomeOf(std::optional<std::int32_t> rounded); // empty: the range fault

// The extended type's outcome for one case.
Outcome extendedOutcome(Operation operation, const OperationCase& c);

using ReferenceOutcome = Outcome (*)(Operation operation, const OperationCase& c);

// Runs `count` random cases of `operation` through both and describes the
// first few that differ; empty when all agree.
std::string differences(Operation operation, long count, bool numbersOnly, ReferenceOutcome reference);

const char* nameOf(Operation operation);

inline constexpr Operation everyOperation[] = {Operation::multiply, Operation::divide,       Operation::add,
                                               Operation::subtract, Operation::compare,      Operation::roundToInt32,
                                               Operation::fromInt64};

inline void PrintTo(Operation operation, std::ostream* os)
{
    *os << nameOf(operation);
}

// Names parameterised tests after their operation.
struct OperationName {
    template <typename ParamInfo>
    std::string operator()(const ParamInfo& test) const
    {
        return nameOf(test.param);
    }
};
