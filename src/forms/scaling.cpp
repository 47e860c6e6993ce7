/*
 * Scales integers and rectangle edges by a ratio, rounding the magnitude in 64 bits and restoring
 * the sign last.
 */
#include "scaling.h"

#include <cstdint>
#include <cstdlib>

int scaledByRatio(int value, int numerator, int denominator)
{
    const std::int64_t product = std::int64_t{value} * numerator;
    // Adding half the divisor rounds: -5 * 1 / 2 gives (10 + 2) / 4 = 3, returned as -3.
    const std::int64_t magnitude = (2 * std::llabs(product) + denominator) / (2 * std::int64_t{denominator});
    return static_cast<int>(product < 0 ? -magnitude : magnitude);
}

Rect scaledEdges(const Rect& rect, int numerator, int denominator)
{
    const auto scaled = [&](int edge) { return scaledByRatio(edge, numerator, denominator); };
    return rectFromEdges(scaled(rect.left), scaled(rect.top), scaled(rect.right()), scaled(rect.bottom()));
}
