#pragma once

#include "differential.h"
#include "long_double_model.h"

#ifdef LEPRAVO_X87_REFERENCE

// The x87 unit's outcome for one case: the same operation in long double.
Outcome x87Outcome(Operation operation, const OperationCase& c);

#endif
