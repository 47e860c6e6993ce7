/*
 * Crosses the header's exponent and significand tables into operands, then turns those, or a list
 * of integers, into the cases for one operation. The two-operand operations share
 * boundaryOperands, while roundToInt32 takes a denser run of exponents and fromInt64 uses integers
 * alone. The lists are built afresh on each call and hold no random part, so their order is fixed.
 */
#include "boundary_operands.h"

#include <algorithm>
#include <iterator>

namespace {

// Each exponent yields 26 operands, 13 significands in both signs, so the 12 boundary exponents
// give 312 operands and 97,344 ordered pairs.
std::vector<Extended> operandsAt(const std::vector<int>& exponents)
{
    std::vector<Extended> operands;
    for (int exponent : exponents)
        for (std::uint64_t significand : boundarySignificands)
            for (bool negative : {false, true})
                operands.push_back(Extended::fromFields(negative, exponent, significand));
    return operands;
}

// The boundary exponents and every one from 2^-2 to 2^33, where rounding to
// a 32-bit integer has its halves and its ends.
std::vector<int> roundingExponents()
{
    std::vector<int> exponents(std::begin(boundaryExponents), std::end(boundaryExponents));
    for (int exponent = Extended::exponentBias - 2; exponent <= Extended::exponentBias + 33; ++exponent)
        exponents.push_back(exponent);
    // std::unique drops only adjacent repeats, so the sort has to come first. Six exponents are in
    // both sources, which leaves 12 + 36 - 6 = 42.
    std::sort(exponents.begin(), exponents.end());
    exponents.erase(std::unique(exponents.begin(), exponents.end()), exponents.end());
    return exponents;
}

// Works in unsigned arithmetic so that negating and passing 2^63 wrap instead of overflowing.
// Small powers repeat some values, which only repeats a case.
std::vector<std::int64_t> boundaryIntegers()
{
    std::vector<std::int64_t> integers = {0};
    for (int k = 0; k < 64; ++k) {
        const std::uint64_t power = std::uint64_t{1} << k;
        for (std::uint64_t magnitude : {power - 1, power, power + 1}) // 2^63 and 2^63 + 1 wrap to the negative end
            for (std::uint64_t bits : {magnitude, 0 - magnitude})
                integers.push_back(static_cast<std::int64_t>(bits));
    }
    return integers;
}

} // namespace

std::vector<Extended> boundaryOperands()
{
    return operandsAt(std::vector<int>(std::begin(boundaryExponents), std::end(boundaryExponents)));
}

std::vector<OperationCase> boundaryCases(Operation operation)
{
    std::vector<OperationCase> cases;
    if (operation == Operation::fromInt64) {
        for (std::int64_t integer : boundaryIntegers())
            cases.push_back({Extended{}, Extended{}, integer});
    } else if (operation == Operation::roundToInt32) {
        for (Extended a : operandsAt(roundingExponents()))
            cases.push_back({a, Extended{}});
    } else {
        const std::vector<Extended> operands = boundaryOperands();
        for (Extended a : operands)
            for (Extended b : operands)
                cases.push_back({a, b});
    }
    return cases;
}
