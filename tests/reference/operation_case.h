#pragma once

#include "extended.h"

#include <cstdint>

// What the extended type can be asked to do, one case at a time.
enum class Operation { multiply, divide, add, subtract, compare, roundToInt32, fromInt64 };

inline constexpr Operation everyOperation[] = {Operation::multiply, Operation::divide,       Operation::add,
                                               Operation::subtract, Operation::compare,      Operation::roundToInt32,
                                               Operation::fromInt64};

// The operands of one operation: `a` and `b`, only `a` for roundToInt32, or
// `integer` for fromInt64.
struct OperationCase {
    Extended a, b;
    std::int64_t integer = 0;
};
