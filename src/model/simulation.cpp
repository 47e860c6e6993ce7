#include "simulation.h"

#include "conversions.h"
#include "input_window.h"
#include "state.h"
#include "validation_messages.h"

#include <algorithm>
#include <string>

namespace {

// The count check accepts counts below this; the run then writes entries
// 1 to count + 1 of each series, so 19999 fills them exactly.
constexpr std::int32_t countLimit = seriesCapacity;
constexpr std::int32_t largestCount = seriesCapacity - 1;

// One model constant: where it lives, its exclusive bounds, what replaces it
// when it is out of them, and what the user is told.
struct ConstantCheck {
    Real6 ModelState::*field;
    Extended above;
    Extended below;
    Extended reset; // narrowed like the preset text that holds the same value
    const char* message;
};

// The bounds and reset values as extended bit patterns: 1.1, 0.001, 0.9,
// 0.99, 0.01 and 0.0002 are each the extended value nearest to the decimal.
constexpr Extended zero{};
constexpr Extended one = Extended::fromBits(0x3FFF, 0x8000'0000'0000'0000);
constexpr Extended oneAndAHalf = Extended::fromBits(0x3FFF, 0xC000'0000'0000'0000);
constexpr Extended elevenTenths = Extended::fromBits(0x3FFF, 0x8CCC'CCCC'CCCC'CCCD);   // 1.1
constexpr Extended thousandth = Extended::fromBits(0x3FF5, 0x8312'6E97'8D4F'DF3B);     // 0.001
constexpr Extended nineTenths = Extended::fromBits(0x3FFE, 0xE666'6666'6666'6666);     // 0.9
constexpr Extended ninetyNineHundredths = Extended::fromBits(0x3FFE, 0xFD70'A3D7'0A3D'70A4); // 0.99
constexpr Extended hundredth = Extended::fromBits(0x3FF8, 0xA3D7'0A3D'70A3'D70A);      // 0.01
constexpr Extended twoTenThousandths = Extended::fromBits(0x3FF2, 0xD1B7'1758'E219'652C); // 0.0002

const ConstantCheck constantChecks[] = {
    {&ModelState::A, one, oneAndAHalf, elevenTenths, validation_messages::constantA},
    {&ModelState::B, zero, one, thousandth, validation_messages::constantB},
    {&ModelState::C, nineTenths, one, ninetyNineHundredths, validation_messages::constantC},
    {&ModelState::F, zero, hundredth, twoTenThousandths, validation_messages::constantF},
};

void storeReal(Real6& field, const std::string& text)
{
    salva6(field, valreale(text).value);
}

// Which box each quantity is read from, in the order of reading.
struct Input {
    int box; // 1..7: Edit1..Edit7
    void (*store)(const std::string& text);
};

const Input inputs[] = {
    {1, [](const std::string& text) { storeReal(stato.A, text); }},
    {2, [](const std::string& text) { storeReal(stato.B, text); }},
    {3, [](const std::string& text) { storeReal(stato.C, text); }},
    {4, [](const std::string& text) { storeReal(stato.F, text); }},
    {5, [](const std::string& text) { storeReal(stato.conigli[1], text); }},
    {6, [](const std::string& text) { storeReal(stato.volpi[1], text); }},
    {7, [](const std::string& text) { stato.iterazioni = valintero(text).value; }},
};

// Hides the plot and shows the message; `reset` puts the rejected quantity
// back to its default in between.
template <typename Reset>
void reject(InputWindow& window, const char* message, Reset reset)
{
    window.setPlotVisible(false);
    reset();
    window.setErrorVisible(true);
    window.setErrorText(message);
}

} // namespace

std::int32_t iterationsInBounds()
{
    return std::min(stato.iterazioni, largestCount);
}

void leggidati()
{
    InputWindow& window = attachedInputWindow();
    for (const Input& input : inputs)
        input.store(window.inputText(input.box));

    for (const ConstantCheck& check : constantChecks) {
        const Extended value = carica6(stato.*check.field);
        if (!(check.above < value && value < check.below)) {
            reject(window, check.message, [&] { salva6(stato.*check.field, check.reset); });
            return;
        }
    }
    if (!(stato.iterazioni < countLimit)) {
        reject(window, validation_messages::iterationCount, [] { stato.iterazioni = largestCount; });
        return;
    }
    window.setErrorVisible(false);
    window.setPlotVisible(true);
}

void calcola()
{
    leggidati();
    const std::int32_t steps = iterationsInBounds();
    // The constants do not change during a run: widen them once.
    const Extended a = carica6(stato.A), b = carica6(stato.B), c = carica6(stato.C), f = carica6(stato.F);
    for (stato.i = 1; stato.i <= steps; ++stato.i) {
        const Extended x = carica6(stato.conigli[stato.i]);
        const Extended y = carica6(stato.volpi[stato.i]);
        const Extended t1 = a * x;
        const Extended t2 = b * x;
        const Extended t3 = t2 * y;
        salva6(stato.conigli[stato.i + 1], t1 - t3);
        const Extended u1 = c * y;
        const Extended u2 = f * x;
        const Extended u3 = u2 * y;
        salva6(stato.volpi[stato.i + 1], u1 + u3);
    }
}

void arrotonda()
{
    calcola();
    const std::int32_t steps = iterationsInBounds();
    for (stato.i = 1; stato.i <= steps; ++stato.i) {
        stato.puntix[stato.i] = intero(carica6(stato.conigli[stato.i]));
        stato.puntiy[stato.i] = intero(carica6(stato.volpi[stato.i]));
    }
}
