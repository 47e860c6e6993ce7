#pragma once

#include "operation_case.h"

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

// A reference the extended type is proved against: its outcome for one
// case, and whether it tells NaNs apart. Against one that does not (MPFR has
// a single NaN, with neither sign nor payload), a NaN result is checked only
// for being a NaN.
struct Reference {
    Outcome (*outcome)(Operation operation, const OperationCase& c);
    bool tellsNaNsApart;
};

// The boundary cases of `operation` (see boundary_operands.h) through the
// extended type and `reference`: the first few that differ, described, and
// how many did; empty when all agree.
std::string boundaryDifferences(Operation operation, Reference reference);

// The same for `count` random cases (see random_operands.h) drawn from `seed`.
std::string randomDifferences(Operation operation, long count, std::uint64_t seed, Reference reference);

const char* nameOf(Operation operation);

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
