// The words a screen reader hears for the plot, from the rounded series.
#include "plot_description.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();

struct DescriptionRow {
    const char* name;
    std::vector<std::int32_t> conigli; // puntix from entry 1
    std::vector<std::int32_t> volpi;   // puntiy from entry 1
    std::int32_t points;
    std::string expected;

    // GoogleTest finds this by argument-dependent lookup and prints the row's name in messages
    // instead of dumping its fields, which for the longest row include two vectors of 20000
    // entries.
    friend void PrintTo(const DescriptionRow& row, std::ostream* out) { *out << row.name; }
};

constexpr std::int32_t longestRun = seriesCapacity - 1; // the most points a run draws

// A whole series: `longestRun` plotted entries, all `body` but the last,
// which is `last`; then entry 20000, computed but never plotted.
std::vector<std::int32_t> longestSeries(std::int32_t body, std::int32_t last, std::int32_t unplotted)
{
    std::vector<std::int32_t> entries(seriesCapacity, body);
    // Vector index k holds series entry k + 1, so with a capacity of 20000 index 19998 is entry
    // 19999, the last one plotted, and index 19999 is entry 20000.
    entries[longestRun - 1] = last;
    entries[longestRun] = unplotted;
    return entries;
}

// Rows with a count below 2 still carry two valid entries, so "nessun punto" can come from the
// count alone. In the longest run, stopping one entry early would lose the -1, and reading one too
// many would report -1000.
const DescriptionRow rows[] = {
    {"TwoPointsTheFewestThatDraw", {80, 82}, {70, 70}, 2, "2 punti; conigli da 80 a 82, volpi da 70 a 70"},
    {"OnePointDrawsNoSegment", {80, 82}, {70, 70}, 1, "nessun punto"},
    {"ZeroPoints", {80, 82}, {70, 70}, 0, "nessun punto"},
    {"NegativeCount", {80, 82}, {70, 70}, -5, "nessun punto"},
    {"MostNegativeCount", {80, 82}, {70, 70}, int32Min, "nessun punto"},
    {"SmallestAtTheFirstEntry", {-7, 0, 3}, {9, 4, 6}, 3, "3 punti; conigli da -7 a 3, volpi da 4 a 9"},
    {"ExtremesAtTheLastEntry", {5, 3, 1}, {2, 3, 8}, 3, "3 punti; conigli da 1 a 5, volpi da 2 a 8"},
    {"EntriesPastTheCountAreNotPlotted", {1, 2, 99}, {1, 2, -99}, 2, "2 punti; conigli da 1 a 2, volpi da 1 a 2"},
    {"NegativePopulations", {-900, 40}, {700, -3}, 2, "2 punti; conigli da -900 a 40, volpi da -3 a 700"},
    {"WholeThirtyTwoBitRange", {int32Max, int32Min}, {int32Min, int32Max}, 2,
     "2 punti; conigli da -2147483648 a 2147483647, volpi da -2147483648 a 2147483647"},
    {"LongestRunReadsItsLastEntry", longestSeries(50, -1, -1000), longestSeries(50, 51, 1000), longestRun,
     "19999 punti; conigli da -1 a 50, volpi da 50 a 51"},
};

class PlotDescription : public testing::TestWithParam<DescriptionRow> {
protected:
    // Heap-held: the model state is too large for the stack.
    std::unique_ptr<ModelState> state = std::make_unique<ModelState>();

    // Loads whole vectors whatever the row's count, so entries past it really are in the state.
    // Entry 0 is left alone; the longest row writes up to index 20000, which both arrays must
    // have.
    void fill(const std::vector<std::int32_t>& conigli, const std::vector<std::int32_t>& volpi)
    {
        for (int k = 1; k <= std::ssize(conigli); ++k)
            state->puntix[k] = conigli[static_cast<std::size_t>(k - 1)];
        for (int k = 1; k <= std::ssize(volpi); ++k)
            state->puntiy[k] = volpi[static_cast<std::size_t>(k - 1)];
    }
};

TEST_P(PlotDescription, SaysWhatTheRoundedSeriesSpan)
{
    const DescriptionRow& row = GetParam();
    fill(row.conigli, row.volpi);
    EXPECT_EQ(plotDescription(*state, row.points), row.expected);
}

// The row's name becomes part of the test's name, so each must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Rows, PlotDescription, testing::ValuesIn(rows),
                         [](const testing::TestParamInfo<DescriptionRow>& row) { return row.param.name; });

} // namespace
