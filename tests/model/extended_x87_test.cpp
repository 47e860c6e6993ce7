// The extended type against the x87 unit itself, bit for bit: every boundary
// case (see boundary_operands.h) and random operands from the whole format
// (see random_operands.h).
#include "differential.h"
#include "long_double_model.h"
#include "x87_outcome.h"

#include <gtest/gtest.h>

#ifdef LEPRAVO_X87_REFERENCE

namespace {

constexpr long randomCasesPerOperation = 1'000'000;
constexpr std::uint64_t seed = 0x1e9'5eed;
constexpr Reference x87{x87Outcome, true};

class AgainstTheX87 : public testing::TestWithParam<Operation> {
protected:
    void SetUp() override { ASSERT_TRUE(x87RoundsToNearestAt64Bits()) << "the x87 control word is not the default"; }
};

TEST_P(AgainstTheX87, EveryBoundaryCaseHasTheSameBits)
{
    EXPECT_EQ(boundaryDifferences(GetParam(), x87), "");
}

TEST_P(AgainstTheX87, EveryRandomCaseHasTheSameBits)
{
    EXPECT_EQ(randomDifferences(GetParam(), randomCasesPerOperation, seed, x87), "");
}

INSTANTIATE_TEST_SUITE_P(Extended, AgainstTheX87,
                         testing::ValuesIn(everyOperation), OperationName());

} // namespace

#endif
