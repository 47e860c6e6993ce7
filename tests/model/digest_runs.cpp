#include "digest_runs.h"

#include "faults.h"
#include "simulation.h"
#include "state.h"

#include <algorithm>
#include <random>

namespace {

// FNV-1a, 64 bits: any change in any byte changes it.
class Hash {
public:
    void add(const void* data, std::size_t size)
    {
        for (std::size_t k = 0; k < size; ++k) {
            value ^= static_cast<const unsigned char*>(data)[k];
            value *= 0x0000'0100'0000'01B3;
        }
    }
    template <typename T>
    void add(const T& item)
    {
        add(&item, sizeof item);
    }
    std::uint64_t value = 0xCBF2'9CE4'8422'2325;
};

// Random texts in and around the accepted ranges. Every draw is its own
// statement: the order in which a compiler evaluates arguments varies.
class RandomTexts {
public:
    RunTexts next()
    {
        RunTexts texts;
        texts[0] = "1." + digits(4);
        texts[1] = "0.00" + digits(3);
        texts[2] = "0.9" + digits(3);
        texts[3] = "0.000" + digits(3);
        const std::string wholeRabbits = digits(3);
        const std::string tenthsOfRabbits = digits(1);
        texts[4] = wholeRabbits + "." + tenthsOfRabbits;
        texts[5] = digits(3);
        const std::uint64_t count = engine() % 400;
        texts[6] = std::to_string(count);
        // One run in eight has a text that is out of range or not a number.
        const std::uint64_t spoiled = engine() % 56; // below 7 names the box
        if (spoiled < 7)
            texts[static_cast<std::size_t>(spoiled)] = spoiler();
        return texts;
    }

private:
    std::string spoiler()
    {
        const std::uint64_t kind = engine() % 4;
        if (kind == 0)
            return "2";
        if (kind == 1)
            return "-" + digits(2);
        if (kind == 2) {
            const std::string mantissa = digits(2);
            const std::string exponent = digits(2);
            return mantissa + "e" + exponent;
        }
        return "x";
    }

    std::string digits(int length)
    {
        std::string text;
        for (int k = 0; k < length; ++k) {
            const std::uint64_t digit = engine() % 10;
            text += static_cast<char>('0' + digit);
        }
        return text;
    }
    std::mt19937_64 engine{20261215};
};

std::vector<RunTexts> digestRuns()
{
    std::vector<RunTexts> runs = {
        {"1.1", "0.001", "0.99", "0.0002", "80", "70", "19999"},          // the presets
        {"1.4999", "0.001", "0.99", "0.0002", "1e38", "0", "5"},          // overflow in mid-run
        {"1.4999", "0.001", "0.99", "0.0002", "2e9", "0", "3"},           // a rounding out of range
        {"1.1", "0.001", "0.99", "0.0002", "1e4000", "70", "5"},          // extreme texts
        {"1.1", "0.001", "0.99", "0.0002", std::string(400, '9'), "70", "5"},
        {"1.1", "0.001", "0.99", "0.0002", "-1e-5000", "1e-4000", "5"},
        {"1.1", "0.001", "0.99", "0.0002", "0." + std::string(60, '0') + "1", "70", "5"},
        {"0", "0.001", "1", "0.0002", "0", "70", "$7FFFFFFF"},            // a count no check caps
        {"1.1", "0.001", "0.99", "0.0002", "80", "2000", "500"},          // rabbits below zero
        {"1.1", "0.001", "0.99", "0.0002", "44.583", "1100", "1"},        // rabbits that round by the order of the products
    };
    RandomTexts random;
    for (int k = 0; k < 300; ++k)
        runs.push_back(random.next());
    return runs;
}

// The hash of one run from a zero model state: how it ended, then
// everything it stored.
std::uint64_t digestOf(FakeWindow& window, const RunTexts& texts, const std::function<void()>& run)
{
    stato = ModelState{};
    window.texts = texts;
    window.calls.clear();
    std::uint8_t ending = 0;
    try {
        run();
    } catch (const EOverflow&) {
        ending = 1;
    } catch (const EInvalidOp&) {
        ending = 2;
    }
    Hash hash;
    hash.add(ending);
    hash.add(stato.iterazioni);
    hash.add(stato.i);
    for (const Real6& constant : {stato.A, stato.B, stato.C, stato.F})
        hash.add(constant.bytes);
    const std::int32_t entries = std::max(iterationsInBounds(), 0) + 1;
    for (int k = 1; k <= entries; ++k) {
        hash.add(stato.conigli[k].bytes);
        hash.add(stato.volpi[k].bytes);
        hash.add(stato.puntix[k]);
        hash.add(stato.puntiy[k]);
    }
    return hash.value;
}

} // namespace

std::vector<std::uint64_t> digestsOf(FakeWindow& window, const std::function<void()>& run)
{
    std::vector<std::uint64_t> digests;
    for (const RunTexts& texts : digestRuns())
        digests.push_back(digestOf(window, texts, run));
    return digests;
}

std::uint64_t combined(const std::vector<std::uint64_t>& digests)
{
    Hash hash;
    for (std::uint64_t digest : digests)
        hash.add(digest);
    return hash.value;
}
