#pragma once

#include "state.h"

#include <cstdint>
#include <string>

// What the plot shows, in Italian words for a screen reader: the number of
// points joined and the range each population spans, from the rounded series
// `puntix` (rabbits) and `puntiy` (foxes), entries 1 to `points`. For example
// "500 punti; conigli da 8 a 165, volpi da 61 a 156".
//
// Fewer than two points join no segment, so nothing is drawn: that, a count
// of zero or below included, is "nessun punto". Ranges run from the smallest
// to the largest entry, negative ones included, written in plain digits.
// `points` must not exceed the series' capacity.
std::string plotDescription(const ModelState& state, std::int32_t points);
