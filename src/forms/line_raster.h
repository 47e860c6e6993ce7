#pragma once

#include "geometry.h"

#include <cstdint>

// One straight segment as a Bresenham line steps along it. Step k (0 <= k <
// count()) lies k pixels from the start along the major axis (the longer of
// the two deltas, x when they are equal); on the minor axis it is the exact
// line rounded to the nearest pixel, halves towards the start. The end point
// itself would be step count(): it is never part of the segment, so a segment
// from a point to itself paints nothing.
//
// Coordinates may span the whole 32-bit range; the clipped step range is found
// without walking the steps outside the clip, so a far-away end point costs no
// more than a near one.
class BresenhamLine {
public:
    BresenhamLine(Point from, Point to);

    std::int64_t count() const { return majorLength; }

    struct StepRange {
        std::int64_t first = 0; // first step inside the clip
        std::int64_t end = 0;   // one past the last; first >= end when none
    };
    // The steps whose pixels lie inside `clip`. The inside steps of a straight
    // line are always one run, since both coordinates move monotonically.
    StepRange stepsInside(const Rect& clip) const;

    // The pixel of one step that stepsInside() returned.
    Point pixelAt(std::int64_t step) const { return pointAt(step, minorOffset(step)); }

    // Calls paint(Point) for the pixel of every step in `steps`, in order.
    // Only for steps that stepsInside() returned, whose pixels fit in an int.
    // Walks with the Bresenham remainder instead of dividing at every step.
    template <typename Paint>
    void forEachPixel(StepRange steps, Paint paint) const;

private:
    std::int64_t minorOffset(std::int64_t step) const;
    // The pixel `step` pixels along the major axis and `offset` along the minor one.
    Point pointAt(std::int64_t step, std::int64_t offset) const
    {
        const auto along = static_cast<int>(startMajor + majorSign * step);
        const auto across = static_cast<int>(startMinor + minorSign * offset);
        return xIsMajor ? Point{along, across} : Point{across, along};
    }
    std::int64_t firstStepWithMinorOffsetAbove(std::int64_t offset, StepRange within) const;

    std::int64_t startMajor, startMinor; // start point on the major and minor axes
    std::int64_t majorLength, minorLength; // absolute deltas, majorLength >= minorLength
    int majorSign, minorSign;            // +1 or -1: direction of travel on each axis
    bool xIsMajor;
};

template <typename Paint>
void BresenhamLine::forEachPixel(StepRange steps, Paint paint) const
{
    if (steps.first >= steps.end)
        return;
    // step * minorLength = whole * majorLength + remainder, kept up to date
    // from step to step; the offset rounds halves towards the start.
    const auto minor = static_cast<std::uint64_t>(minorLength);
    const auto major = static_cast<std::uint64_t>(majorLength);
    const std::uint64_t product = static_cast<std::uint64_t>(steps.first) * minor;
    std::uint64_t whole = product / major, remainder = product % major;
    for (std::int64_t step = steps.first; step < steps.end; ++step) {
        paint(pointAt(step, static_cast<std::int64_t>(whole + (2 * remainder > major ? 1 : 0))));
        remainder += minor;
        if (remainder >= major) {
            remainder -= major;
            ++whole;
        }
    }
}
