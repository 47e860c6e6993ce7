// The extended type against the x87 unit itself, bit for bit, over random
// operands from the whole format (see random_operands.h).
#include "differential.h"
#include "long_double_model.h"

#include <gtest/gtest.h>

#ifdef LEPRAVO_X87_REFERENCE

namespace {

using x87::fromLongDouble;
using x87::toLongDouble;

Outcome x87Outcome(Operation operation, const OperationCase& c)
{
    const long double a = toLongDouble(c.a), b = toLongDouble(c.b);
    switch (operation) {
    case Operation::multiply:
        return outcomeOf(fromLongDouble(a * b));
    case Operation::divide:
        return outcomeOf(fromLongDouble(a / b));
    case Operation::add:
        return outcomeOf(fromLongDouble(a + b));
    case Operation::subtract:
        return outcomeOf(fromLongDouble(a - b));
    case Operation::compare:
        return outcomeOf(a <=> b);
    case Operation::roundToInt32:
        try {
            return outcomeOf(std::optional<std::int32_t>(x87::intero(a)));
        } catch (const std::exception&) {
            return outcomeOf(std::optional<std::int32_t>());
        }
    case Operation::fromInt64:
        return outcomeOf(fromLongDouble(static_cast<long double>(c.integer)));
    }
    return {};
}

constexpr long casesPerOperation = 1'000'000;

class AgainstTheX87 : public testing::TestWithParam<Operation> {};

TEST_P(AgainstTheX87, EveryResultHasTheSameBits)
{
    EXPECT_EQ(differences(GetParam(), casesPerOperation, false, x87Outcome), "");
}

INSTANTIATE_TEST_SUITE_P(Extended, AgainstTheX87,
                         testing::ValuesIn(everyOperation), OperationName());

} // namespace

#endif
