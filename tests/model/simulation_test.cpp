#include "faults.h"
#include "hex.h"
#include "model_fixture.h"
#include "conversions.h"
#include "simulation.h"

#include <utility>

namespace {

class Simulation : public ModelFixture {
protected:
    void runWith(int box, const std::string& text)
    {
        window.texts.at(static_cast<std::size_t>(box - 1)) = text;
        arrotonda();
    }
};

TEST_F(Simulation, PresetTrajectory)
{
    arrotonda();
    EXPECT_EQ(hexBytes(stato.conigli[2]), "87 CD CC CC CC 24"); // 82.4 + 2.3e-11
    EXPECT_EQ(hexBytes(stato.volpi[2]), "87 71 3D 0A D7 0C");   // 70.42 + 4.2e-11

    const std::pair<int, int> firstPoints[] = {{80, 70}, {82, 70}, {85, 71}, {87, 71}, {90, 72}};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(stato.puntix[k], firstPoints[k - 1].first) << "point " << k;
        EXPECT_EQ(stato.puntiy[k], firstPoints[k - 1].second) << "point " << k;
    }
    for (int k = 1; k <= 500; ++k) {
        EXPECT_TRUE(stato.puntix[k] >= 8 && stato.puntix[k] <= 165) << "point " << k << " x " << stato.puntix[k];
        EXPECT_TRUE(stato.puntiy[k] >= 61 && stato.puntiy[k] <= 156) << "point " << k << " y " << stato.puntiy[k];
    }
    // Entry 501 is computed but never rounded.
    EXPECT_NE(hexBytes(stato.conigli[501]), "00 00 00 00 00 00");
    EXPECT_EQ(stato.puntix[501], 0);
}

TEST_F(Simulation, SmallCounts)
{
    runWith(7, "1");
    EXPECT_NE(hexBytes(stato.conigli[2]), "00 00 00 00 00 00");
    EXPECT_EQ(hexBytes(stato.conigli[3]), "00 00 00 00 00 00");
    EXPECT_EQ(stato.puntix[1], 80);
    EXPECT_EQ(stato.puntix[2], 0);

    for (const char* count : {"0", "-5"}) {
        stato = ModelState{};
        runWith(7, count);
        EXPECT_EQ(hexBytes(stato.conigli[1]), "87 00 00 00 00 20") << count; // 80
        EXPECT_EQ(hexBytes(stato.conigli[2]), "00 00 00 00 00 00") << count;
        EXPECT_EQ(stato.puntix[1], 0) << count;
    }
}

TEST_F(Simulation, FoxesAboveABOverBMakeRabbitsNegative)
{
    runWith(6, "2000"); // A / B = 1100
    // 88 - 0.08 * 2000 = -72, less a little: the 6-byte constants are not exact.
    EXPECT_EQ(hexBytes(stato.conigli[2]), "87 FF FF FF FF 8F"); // -71.99999999988358
    EXPECT_EQ(stato.puntix[2], -72);
    EXPECT_NE(stato.puntiy[500], 0); // the run goes on
}

// The rabbits the foxes take are (B * x) * y, each product rounded: here
// B * (x * y) would store one unit less in the last place.
TEST_F(Simulation, TakesTheRabbitsInTheModelsOrder)
{
    window.texts = {"1.1", "0.001", "0.99", "0.0002", "44.583", "1100", "1"};
    arrotonda();
    EXPECT_EQ(hexBytes(stato.conigli[2]), "5E 00 00 F8 DE 3E"); // 1.1 x and 0.001 x y nearly cancel: 4.3e-11
}

TEST_F(Simulation, OverflowInMidRunKeepsTheEarlierEntries)
{
    window.texts = {"1.4999", "0.001", "0.99", "0.0002", "1e38", "0", "5"};
    EXPECT_THROW(arrotonda(), EOverflow);
    // 1.4999 * 1e38 as stored, rounded to extended, then to 6 bytes.
    EXPECT_EQ(hexBytes(stato.conigli[2]), "FF 93 E5 0B AE 61");
    EXPECT_EQ(hexBytes(stato.conigli[3]), "00 00 00 00 00 00"); // 2.2e38 was never stored
    EXPECT_EQ(stato.i, 2);
    EXPECT_EQ(stato.puntix[1], 0); // nothing rounded
}

TEST_F(Simulation, InvalidRoundingKeepsThePointsBeforeIt)
{
    window.texts = {"1.4999", "0.001", "0.99", "0.0002", "2e9", "0", "3"};
    EXPECT_THROW(arrotonda(), EInvalidOp);
    EXPECT_EQ(stato.puntix[1], 2000000000);
    EXPECT_EQ(stato.puntiy[1], 0);
    EXPECT_EQ(stato.puntix[2], 0);
    EXPECT_EQ(stato.i, 2);
}

// With a bad A the count check is skipped; whatever the count, no loop may
// go past entry 20000. In a debug build an index past it also asserts.
// C = 1 (not checked either) and no rabbits keep the foxes at 70 throughout.
TEST_F(Simulation, DoesNotWritePastTheLastEntry)
{
    const std::pair<const char*, std::int32_t> counts[] = {
        {"50000", 50000}, {"2147483647", 2147483647}, {"$7FFFFFFF", 2147483647}};
    for (auto [count, value] : counts) {
        SCOPED_TRACE(count);
        stato = ModelState{};
        window.texts = {"0", "0.001", "1", "0.0002", "0", "70", count};
        arrotonda();
        EXPECT_EQ(stato.iterazioni, value);
        EXPECT_EQ(iterationsInBounds(), 19999);
        EXPECT_EQ(hexBytes(stato.volpi[20000]), "87 00 00 00 00 0C"); // 70
        EXPECT_EQ(stato.puntiy[19999], 70);
        EXPECT_EQ(stato.puntiy[20000], 0);
        // volpi follows conigli in the record: a conigli[20001] would land on volpi[1].
        EXPECT_EQ(hexBytes(stato.volpi[1]), "87 00 00 00 00 0C");
    }
}

} // namespace
