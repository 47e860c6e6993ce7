/*
 * Computes a case's reference result with the compiler's own long double operators, converting the
 * operands on the way in and the result on the way out. An EInvalidOp from the integer rounding
 * becomes an empty optional, so a refusal can be compared like any value.
 */
#include "x87_outcome.h"

#ifdef LEPRAVO_X87_REFERENCE

#include "faults.h"

#include <fpu_control.h>

using x87::fromLongDouble;
using x87::toLongDouble;

Outcome x87Outcome(Operation operation, const OperationCase& c)
{
    const long double a = toLongDouble(c.a), b = toLongDouble(c.b);
    switch (operation) {
    case Operation::multiply:
        return outcomeOf(fromLongDouble(a * b));
    case Operation::divide:
        return outcomeOf(fromLongDouble(a / b));
    case Operation::add:
        return outcomeOf(fromLongDouble(a + b));
    case Operation::subtract:
        return outcomeOf(fromLongDouble(a - b));
    case Operation::compare:
        return outcomeOf(a <=> b);
    case Operation::roundToInt32:
        try {
            return outcomeOf(std::optional<std::int32_t>(x87::intero(a)));
        } catch (const EInvalidOp&) {
            return outcomeOf(std::optional<std::int32_t>());
        }
    case Operation::fromInt64:
        return outcomeOf(fromLongDouble(static_cast<long double>(c.integer)));
    }
    return {};
}

bool x87RoundsToNearestAt64Bits()
{
    // Bits 8-9 hold the precision and 10-11 the rounding: 0x037F passes, 0x027F (53 bits) does
    // not.
    constexpr fpu_control_t precisionAndRounding = 0x0F00;
    fpu_control_t word = 0;
    _FPU_GETCW(word);
    return (word & precisionAndRounding) == (_FPU_EXTENDED | _FPU_RC_NEAREST);
}

#endif
