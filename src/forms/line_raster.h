#pragma once

#include <QPoint>
#include <QRect>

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
    BresenhamLine(QPoint from, QPoint to);

    std::int64_t count() const { return majorLength; }

    // The pixel of `step`, 0 <= step < count(). Only valid for steps that
    // stepsInside() returned, whose pixels fit in an int.
    QPoint pixel(std::int64_t step) const;

    struct StepRange {
        std::int64_t first = 0; // first step inside the clip
        std::int64_t end = 0;   // one past the last; first >= end when none
    };
    // The steps whose pixels lie inside `clip`. The inside steps of a straight
    // line are always one run, since both coordinates move monotonically.
    StepRange stepsInside(const QRect& clip) const;

private:
    std::int64_t minorOffset(std::int64_t step) const;
    std::int64_t firstStepWithMinorOffsetAbove(std::int64_t offset, StepRange within) const;

    std::int64_t startMajor, startMinor; // start point on the major and minor axes
    std::int64_t majorLength, minorLength; // absolute deltas, majorLength >= minorLength
    int majorSign, minorSign;            // +1 or -1: direction of travel on each axis
    bool xIsMajor;
};
