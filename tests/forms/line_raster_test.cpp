// The line rasteriser against exact pixels and the textbook Bresenham loop of
// textbook_line.h.
#include "line_raster.h"
#include "textbook_line.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

namespace {

using Pixels = std::vector<Point>;

// Asks the line which of its steps fall inside `clip`, then walks only those. Pixels are kept in
// painting order, so the comparisons below check direction as well as place.
Pixels rasterised(Point from, Point to, const Rect& clip)
{
    const BresenhamLine line(from, to);
    Pixels pixels;
    line.forEachPixel(line.stepsInside(clip), [&](Point pixel) { pixels.push_back(pixel); });
    return pixels;
}

std::string segment(Point from, Point to)
{
    return "(" + std::to_string(from.x) + ", " + std::to_string(from.y) + ") to (" + std::to_string(to.x) + ", " +
           std::to_string(to.y) + ")";
}

const Rect everywhere{-1000, -1000, 2000, 2000};

struct LineRow {
    const char* name;
    Point from, to;
    Pixels pixels;
};

// The end point is left out, so a line has as many pixels as steps along its longer axis. A tie
// keeps the row of the starting end: (0, 0) to (2, 1) is half-way at x = 1 and paints (1, 0),
// while the same line drawn from (2, 1) paints (1, 1).
const LineRow exactRows[] = {
    {"point to itself paints nothing", {4, 4}, {4, 4}, {}},
    {"one pixel long", {4, 4}, {5, 4}, {{4, 4}}},
    {"horizontal, end excluded", {0, 0}, {3, 0}, {{0, 0}, {1, 0}, {2, 0}}},
    {"vertical upwards", {2, 3}, {2, 0}, {{2, 3}, {2, 2}, {2, 1}}},
    {"diagonal to the top left", {3, 3}, {0, 0}, {{3, 3}, {2, 2}, {1, 1}}},
    {"half-way tie stays on the start row", {0, 0}, {2, 1}, {{0, 0}, {1, 0}}},
    {"same tie drawn backwards", {2, 1}, {0, 0}, {{2, 1}, {1, 1}}},
    {"steep", {0, 0}, {1, 3}, {{0, 0}, {0, 1}, {1, 2}}},
    {"shallow", {0, 0}, {5, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
};

// The pixels (k, rowOf(k)) for k = 0..7.
template <typename Row>
Pixels acrossTheClip(Row rowOf)
{
    Pixels pixels;
    for (int k = 0; k < 8; ++k)
        pixels.push_back({k, rowOf(k)});
    return pixels;
}

} // namespace

TEST(LineRaster, PaintsTheseExactPixels)
{
    for (const LineRow& row : exactRows)
        EXPECT_EQ(rasterised(row.from, row.to, everywhere), row.pixels) << row.name;
}

TEST(LineRaster, MatchesTheTextbookInEveryDirection)
{
    const Point from{0, 0};
    for (int x = -9; x <= 9; ++x)
        for (int y = -9; y <= 9; ++y)
            EXPECT_EQ(rasterised(from, {x, y}, everywhere), textbookLine(from, {x, y}, everywhere))
                << segment(from, {x, y});
}

TEST(LineRaster, ClipsExactlyTheTextbookPixels)
{
    // The fixed seed makes a failing line come up again on the next run.
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> coordinate(-40, 40);
    const Rect clip{0, 0, 20, 15};
    for (int line = 0; line < 5000; ++line) {
        const Point from{coordinate(random), coordinate(random)};
        const Point to{coordinate(random), coordinate(random)};
        ASSERT_EQ(rasterised(from, to, clip), textbookLine(from, to, clip)) << segment(from, to);
    }
}

TEST(LineRaster, FarEndPointsAreClippedNotWalked)
{
    // Half-way along, at x = 0, this line has moved 5.5 of its 11 rows, an exact tie, so column 0
    // is painted at y = 3 and columns 1 to 7 at y = 4. Its 6,000,000 steps are still few enough
    // for the textbook loop to walk.
    const Point start{-3000000, -2}, end{3000000, 9};
    const Rect clip{0, 0, 8, 8};
    const Pixels row5 = acrossTheClip([](int) { return 5; });
    const Pixels diagonal = acrossTheClip([](int k) { return k; });
    // INT_MIN to INT_MAX is 2^32 - 1 steps, more than an int can hold and too many to walk here,
    // so those rows spell out their pixels.
    const LineRow rows[] = {
        {"across the whole 32-bit width", {INT_MIN, 5}, {INT_MAX, 5}, row5},
        {"back across it", {INT_MAX, 5}, {INT_MIN, 5}, Pixels(row5.rbegin(), row5.rend())},
        {"corner to corner", {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, diagonal},
        {"passing beside the clip", {INT_MIN, 100}, {INT_MAX, 101}, {}},
        {"starting far away, ending inside", {-2000000000, 3}, {4, 3}, {{0, 3}, {1, 3}, {2, 3}, {3, 3}}},
        {"long shallow line, as the textbook walks it", start, end, textbookLine(start, end, clip)},
    };
    for (const LineRow& row : rows)
        EXPECT_EQ(rasterised(row.from, row.to, clip), row.pixels) << row.name;
}
