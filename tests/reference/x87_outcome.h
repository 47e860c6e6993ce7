#pragma once

#include "differential.h"
#include "long_double_model.h"

#ifdef LEPRAVO_X87_REFERENCE

// The x87 unit's outcome for one case: the same operation in long double.
Outcome x87Outcome(Operation operation, const OperationCase& c);

// Whether the x87 control word rounds to nearest at 64 bits, as the format
// does. Under any other the reference would still answer, only wrongly.
bool x87RoundsToNearestAt64Bits();

#endif
