// How leggidati reaches its inputs: each quantity from its own box, and only
// through a window that someone attached.
#include "extended_bits.h"
#include "hex.h"
#include "model_fixture.h"
#include "simulation.h"

#include <stdexcept>

namespace {

class InputWiring : public ModelFixture {};

TEST_F(InputWiring, EachQuantityIsReadFromItsOwnBox)
{
    // Seven values that all pass the checks, no two alike, each exact in a 6-byte real.
    window.texts = {"1.25", "0.5", "0.9375", "0.00390625", "12", "34", "56"};
    leggidati();

    const struct {
        const char* quantity;
        Real6 stored;
        Extended expected;
    } rows[] = {
        {"A from Edit1", stato.A, scaled(5, -2)},
        {"B from Edit2", stato.B, pow2(-1)},
        {"C from Edit3", stato.C, scaled(15, -4)},
        {"F from Edit4", stato.F, pow2(-8)},
        {"conigli[1] from Edit5", stato.conigli[1], scaled(12, 0)},
        {"volpi[1] from Edit6", stato.volpi[1], scaled(34, 0)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.quantity);
        EXPECT_EQ(row.stored, stored(row.expected));
    }
    EXPECT_EQ(stato.iterazioni, 56) << "iterazioni from Edit7";
}

TEST_F(InputWiring, AnAttachmentEndingBringsBackTheWindowBefore)
{
    FakeWindow inner;
    inner.texts = presetTexts;
    inner.texts[6] = "7";
    {
        const InputWindowAttachment nested(inner);
        leggidati();
        EXPECT_EQ(stato.iterazioni, 7);
    }
    leggidati();
    EXPECT_EQ(stato.iterazioni, 500);
}

// Without the fixture: nothing is attached.
TEST(InputWiringWithoutAWindow, LeggidatiFailsLoudlyInEveryBuildType)
{
    stato = ModelState{};
    EXPECT_THROW(leggidati(), std::logic_error);
    EXPECT_THROW(arrotonda(), std::logic_error);
    EXPECT_EQ(stato.iterazioni, 0);
    EXPECT_EQ(stato.A, Real6{});
}

} // namespace
