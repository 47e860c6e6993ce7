#pragma once

#include <cstdint>

// The three procedures of a run. They take no parameters: they read and write
// `stato` and reach the window through the attached InputWindow. Any of them
// may throw EOverflow or EInvalidOp; what was stored before the fault stays.
// With no window attached they throw std::logic_error before touching `stato`.

// Reads Edit1..Edit7 into A, B, C, F, conigli[1], volpi[1], iterazioni, and
// checks A, B, C, F and the count in that order. The first failing check
// hides the plot, resets its quantity, shows the error box with its message
// and ends the checks; when all pass, hides the error box and shows the plot.
void leggidati();

// leggidati, then iterates the map for `iterazioni` steps into conigli and volpi.
void calcola();

// calcola, then rounds entries 1..iterazioni into puntix and puntiy.
void arrotonda();

// The count of steps any loop over the series may run: `iterazioni`, but never
// more than 19999. The count check caps a count it sees at 19999; when an
// earlier check fails that check is skipped, so every loop bounds itself here
// instead, which keeps entry n + 1 of a run inside the 20000 entries.
std::int32_t iterationsInBounds();
