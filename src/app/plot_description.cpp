/*
 * Scans each rounded series once for its extremes and joins both ranges into one line of text.
 */
#include "plot_description.h"

#include <algorithm>

namespace {

// "da <least> a <greatest>" of entries 1..points of one series.
template <typename Series>
std::string span(const Series& series, std::int32_t points)
{
    // Starts from entry 1, so `points` must be at least 1; entries 40, 8, 165 give "da 8 a 165".
    std::int32_t least = series[1], greatest = series[1];
    for (int k = 2; k <= points; ++k) {
        least = std::min(least, series[k]);
        greatest = std::max(greatest, series[k]);
    }
    return "da " + std::to_string(least) + " a " + std::to_string(greatest);
}

} // namespace

std::string plotDescription(const ModelState& state, std::int32_t points)
{
    if (points < 2)
        return "nessun punto";
    return std::to_string(points) + " punti; conigli " + span(state.puntix, points) + ", volpi " +
           span(state.puntiy, points);
}
