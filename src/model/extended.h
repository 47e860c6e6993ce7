#pragma once

#include <limits>

// Every model quantity is computed in 80-bit extended precision: a 64-bit
// significand with round-to-nearest-even. On x86-64 with GCC or clang that is
// `long double` on the x87 unit, and nothing else would give the same figures.
using Extended = long double;

static_assert(std::numeric_limits<Extended>::radix == 2 &&
                  std::numeric_limits<Extended>::digits == 64,
              "lepravo needs long double to be the 80-bit extended format");
static_assert(std::numeric_limits<Extended>::round_style == std::round_to_nearest);
