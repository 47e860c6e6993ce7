// The extended type against the x87 unit itself, bit for bit, over random
// operands from the whole format (see random_operands.h).
#include "differential.h"
#include "long_double_model.h"
#include "x87_outcome.h"

#include <gtest/gtest.h>

#ifdef LEPRAVO_X87_REFERENCE

namespace {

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
