#pragma once

// The model as it computed before it had its own extended type: the x87's
// `long double`. It is the reference the extended type is proved against, so
// it exists only where `long double` is the 80-bit extended format.
#include <cfloat>

#if LDBL_MANT_DIG == 64
#define LEPRAVO_X87_REFERENCE 1

#include "extended.h"
#include "input_window.h"
#include "real6.h"

#include <cstdint>
#include <string_view>

namespace x87 {

// The same 80 bits, copied: no rounding either way.
long double toLongDouble(Extended x);
Extended fromLongDouble(long double x);

// The value `valreale` gives, from the same reading of the text.
long double valreale(std::string_view text);
// Rounds to nearest, ties to even; throws EInvalidOp outside 32 bits.
std::int32_t intero(long double value);
// carica6 and salva6 in long double.
long double load(const Real6& r);
void store(Real6& field, long double value);

// `arrotonda` on `stato`, reading the seven texts from `window`; the same
// stores, checks, faults and window calls as the model's procedures.
void arrotonda(InputWindow& window);

} // namespace x87

#endif
