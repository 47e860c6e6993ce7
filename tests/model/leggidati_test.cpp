/*
 * Drives leggidati through a fake window and checks what it leaves in the model state and which
 * calls it makes. Texts go in through window.texts; results come out in stato and in the recorded
 * calls. The expected path is seven reads, then range checks that stop at the first failure,
 * replace that value by a valid one and show the error in place of the plot. A value too large for
 * a 6-byte real throws during the reads, before the checks.
 */
#include "faults.h"
#include "hex.h"
#include "model_fixture.h"
#include "conversions.h"
#include "simulation.h"

#include <optional>

namespace {

const char* const messageA = " non va bene,scegli A fra 1 e 1.5, esclusi ";
const char* const messageB = " non va bene,scegli B fra 0 e 1, esclusi ";
const char* const messageC = " non va bene,scegli C fra 0.9 e 1, esclusi ";
const char* const messageF = " non va bene,scegli F fra 0 e 0.01, esclusi ";
const char* const messageCount = " non va bene,scegli meno di 20000 iterazioni ";

struct ValidationCase {
    const char* name;
    std::array<std::string, 7> texts;
    const char* message; // nullptr when every check passes
    const char* A;       // bytes left in the state
    const char* B;
    std::int32_t iterazioni;
    const char* conigli; // bytes of the first rabbits, stored whatever the checks say
};

// Texts without a number read as zero, so A fails its check while B, conigli and the count are
// left at zero.
const std::array<std::string, 7> labels = {"A", "B", "C", "F", "conigli", "volpi", "iterazioni"};

// box counts from 1, as in inputText; at throws for a number outside 1 to 7.
std::array<std::string, 7> presetsWith(int box, const std::string& text)
{
    std::array<std::string, 7> texts = presetTexts;
    texts.at(static_cast<std::size_t>(box - 1)) = text;
    return texts;
}

class Leggidati : public ModelFixture {};

TEST_F(Leggidati, ChecksInOrderAndReportsTheFirstFailure)
{
    const char* const a = "81 CD CC CC CC 0C"; // 1.1
    const char* const b = "77 8D 97 6E 12 03"; // 0.001
    const char* const zero = "00 00 00 00 00 00";
    const char* const eighty = "87 00 00 00 00 20";
    // Only the reported value is replaced, by 1.1 for A or 19999 for the count. With A = 2 and B =
    // 3, B keeps 82 00 00 00 00 40, which is 3, and a count of 50000 survives when A fails first.
    const ValidationCase cases[] = {
        {"start-up labels", labels, messageA, a, zero, 0, zero},
        {"presets", presetTexts, nullptr, a, b, 500, eighty},
        {"A is 1", presetsWith(1, "1"), messageA, a, b, 500, eighty},
        {"A is 1.5", presetsWith(1, "1.5"), messageA, a, b, 500, eighty},
        {"A is 1.4999", presetsWith(1, "1.4999"), nullptr, "81 A3 23 B9 FC 3F", b, 500, eighty},
        {"A with a trailing space is 11", presetsWith(1, "1.1 "), messageA, a, b, 500, eighty},
        {"B is 0", presetsWith(2, "0"), messageB, a, b, 500, eighty},
        {"B is 1", presetsWith(2, "1"), messageB, a, b, 500, eighty},
        {"C is 0.9, stored just below", presetsWith(3, "0.9"), messageC, a, b, 500, eighty},
        {"F is 0.01, stored just above", presetsWith(4, "0.01"), messageF, a, b, 500, eighty},
        {"count 20000", presetsWith(7, "20000"), messageCount, a, b, 19999, eighty},
        {"count 19999", presetsWith(7, "19999"), nullptr, a, b, 19999, eighty},
        {"count 0", presetsWith(7, "0"), nullptr, a, b, 0, eighty},
        {"count -5", presetsWith(7, "-5"), nullptr, a, b, -5, eighty},
        {"A and B out: only A reported, B kept", {"2", "3", "0.99", "0.0002", "80", "70", "500"}, messageA, a, "82 00 00 00 00 40", 500, eighty},
        {"bad A skips the count check", {"0", "0.001", "0.99", "0.0002", "80", "70", "50000"}, messageA, a, b, 50000, eighty},
    };
    for (const ValidationCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework runs SetUp once per test, not per row. Without this call a row would
        // inherit the state and recorded calls of the one before, and windowCalls, which drops
        // just the first seven, would return old ones.
        SetUp();
        window.texts = c.texts;
        leggidati();

        std::vector<std::string> expectedCalls = {"error hide", "plot show"};
        if (c.message)
            expectedCalls = {"plot hide", "error show", std::string("error text") + c.message};
        EXPECT_EQ(window.windowCalls(), expectedCalls);
        EXPECT_EQ(hexBytes(stato.A), c.A);
        EXPECT_EQ(hexBytes(stato.B), c.B);
        EXPECT_EQ(stato.iterazioni, c.iterazioni);
        EXPECT_EQ(hexBytes(stato.conigli[1]), c.conigli);
    }
}

TEST_F(Leggidati, ReadsTheSevenBoxesInOrder)
{
    leggidati();
    const std::vector<std::string> reads(window.calls.begin(), window.calls.begin() + 7);
    EXPECT_EQ(reads, (std::vector<std::string>{"read 1", "read 2", "read 3", "read 4", "read 5", "read 6", "read 7"}));
}

TEST_F(Leggidati, ResetValuesAreThoseOfThePresetTexts)
{
    // Each run rejects the next constant, once the earlier ones are mended.
    Real6 ModelState::*const fields[] = {&ModelState::A, &ModelState::B, &ModelState::C, &ModelState::F};
    window.texts = {"0", "0", "0", "0", "80", "70", "500"};
    for (std::size_t k = 0; k < 4; ++k) {
        leggidati();
        EXPECT_EQ(stato.*fields[k], stored(valreale(presetTexts[k]).value)) << presetTexts[k];
        // Without this the next run would stop at the same constant. Once A reads 1.1, the second
        // run gets as far as B.
        window.texts[k] = presetTexts[k];
    }
}

TEST_F(Leggidati, CorrectionAfterARejectionShowsThePlot)
{
    window.texts = labels;
    leggidati();
    window.texts = presetTexts;
    // Drops the calls of the rejected run, so that windowCalls skips the reads of the second one.
    window.calls.clear();
    leggidati();
    EXPECT_EQ(window.windowCalls(), (std::vector<std::string>{"error hide", "plot show"}));
}

TEST_F(Leggidati, OverflowStopsReadingAndLeavesEverythingAsItWas)
{
    leggidati();
    window.texts = presetsWith(2, "1e39");
    // A valid new A shows how far the run got: it is stored before 1e39, above the 6-byte limit
    // near 1.7e38, faults on B, and it is not rolled back.
    window.texts[0] = "1.2";
    window.calls.clear();

    EXPECT_THROW(leggidati(), EOverflow);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"read 1", "read 2"}));
    EXPECT_EQ(hexBytes(stato.A), "81 9A 99 99 99 19"); // 1.2, stored before the fault
    EXPECT_EQ(hexBytes(stato.B), "77 8D 97 6E 12 03"); // 0.001 still
}

TEST_F(Leggidati, HugeTextsOverflowInsteadOfMisbehaving)
{
    // 1e4000 and the 400 ones fit the extended type but not a 6-byte real; 1e5000 and the 10000
    // nines exceed even the extended range.
    const std::string hugeTexts[] = {"1e4000", "1e5000", std::string(10000, '9'), "-" + std::string(400, '1')};
    for (const std::string& text : hugeTexts) {
        window.texts = presetsWith(5, text);
        EXPECT_THROW(leggidati(), EOverflow) << text.substr(0, 12);
    }
    // Too small is no fault: the value becomes zero and loses its minus sign.
    window.texts = presetsWith(5, "-1e-5000");
    leggidati();
    EXPECT_EQ(hexBytes(stato.conigli[1]), "00 00 00 00 00 00");
}

} // namespace
