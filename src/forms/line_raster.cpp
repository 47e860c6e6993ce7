#include "line_raster.h"

#include <algorithm>
#include <cstdlib>

namespace {

int signOf(std::int64_t delta) { return delta < 0 ? -1 : 1; }

// The steps at which a coordinate that starts at `start` and moves by `sign`
// per step stays within [low, high], as a half-open range.
BresenhamLine::StepRange stepsWithin(std::int64_t start, int sign, std::int64_t low, std::int64_t high)
{
    if (sign > 0)
        return {low - start, high - start + 1};
    return {start - high, start - low + 1};
}

BresenhamLine::StepRange intersect(BresenhamLine::StepRange a, BresenhamLine::StepRange b)
{
    return {std::max(a.first, b.first), std::min(a.end, b.end)};
}

} // namespace

BresenhamLine::BresenhamLine(Point from, Point to)
{
    const std::int64_t dx = std::int64_t{to.x} - from.x;
    const std::int64_t dy = std::int64_t{to.y} - from.y;
    xIsMajor = std::abs(dx) >= std::abs(dy);
    startMajor = xIsMajor ? from.x : from.y;
    startMinor = xIsMajor ? from.y : from.x;
    majorLength = std::abs(xIsMajor ? dx : dy);
    minorLength = std::abs(xIsMajor ? dy : dx);
    majorSign = signOf(xIsMajor ? dx : dy);
    minorSign = signOf(xIsMajor ? dy : dx);
}

std::int64_t BresenhamLine::minorOffset(std::int64_t step) const
{
    // round(step * minor / major) with halves going down. Both factors are
    // below 2^32, so the product fits in 64 unsigned bits.
    const auto product = static_cast<std::uint64_t>(step) * static_cast<std::uint64_t>(minorLength);
    const auto major = static_cast<std::uint64_t>(majorLength);
    const std::uint64_t whole = product / major;
    const std::uint64_t remainder = product % major;
    return static_cast<std::int64_t>(whole + (2 * remainder > major ? 1 : 0));
}

std::int64_t BresenhamLine::firstStepWithMinorOffsetAbove(std::int64_t offset, StepRange within) const
{
    // The offset never decreases along the line, so a binary search finds it.
    std::int64_t low = within.first, high = within.end;
    while (low < high) {
        const std::int64_t middle = low + (high - low) / 2;
        if (minorOffset(middle) > offset)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

BresenhamLine::StepRange BresenhamLine::stepsInside(const Rect& clip) const
{
    if (clip.isEmpty() || majorLength == 0)
        return {};
    // Both coordinates move monotonically, so a line whose two ends lie
    // inside lies inside as a whole; most lines of a plot do.
    if (clip.contains(pointAt(0, 0)) && clip.contains(pointAt(majorLength, minorLength)))
        return {0, majorLength};
    // The last column and row inside, as the steps count them.
    const std::int64_t lastColumn = std::int64_t{clip.right()} - 1, lastRow = std::int64_t{clip.bottom()} - 1;
    const auto [majorLow, majorHigh] = xIsMajor ? std::pair<std::int64_t, std::int64_t>{clip.left, lastColumn}
                                                : std::pair<std::int64_t, std::int64_t>{clip.top, lastRow};
    const auto [minorLow, minorHigh] = xIsMajor ? std::pair<std::int64_t, std::int64_t>{clip.top, lastRow}
                                                : std::pair<std::int64_t, std::int64_t>{clip.left, lastColumn};
    StepRange range = intersect({0, majorLength}, stepsWithin(startMajor, majorSign, majorLow, majorHigh));
    if (range.first >= range.end)
        return {};

    // The minor coordinate is inside while its offset from the start lies in
    // [lowestOffset, highestOffset].
    const StepRange offsets = stepsWithin(startMinor, minorSign, minorLow, minorHigh);
    const std::int64_t lowestOffset = offsets.first;
    const std::int64_t highestOffset = offsets.end - 1;
    if (highestOffset < 0)
        return {};
    const std::int64_t first =
        lowestOffset <= 0 ? range.first : firstStepWithMinorOffsetAbove(lowestOffset - 1, range);
    const std::int64_t end = firstStepWithMinorOffsetAbove(highestOffset, range);
    return {first, end};
}
