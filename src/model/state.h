#pragma once

#include "real6.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <string>

// A series of `Capacity` entries numbered from 1, as the procedures count them.
template <typename T, int Capacity>
class Series {
public:
    static constexpr int capacity = Capacity;

    T& operator[](int index) { return entries[checked(index)]; }
    const T& operator[](int index) const { return entries[checked(index)]; }

private:
    static std::size_t checked(int index)
    {
        assert(index >= 1 && index <= Capacity);
        return static_cast<std::size_t>(index - 1);
    }
    std::array<T, Capacity> entries{};
};

inline constexpr int seriesCapacity = 20000;

// Whole state of the simulation: one record that lives from start to exit,
// zero at start and never cleared; each run overwrites what it needs.
struct ModelState {
    Real6 A, B, C, F;                            // the model constants
    Series<Real6, seriesCapacity> conigli;       // rabbits; entry 1 is the initial population
    Series<Real6, seriesCapacity> volpi;         // foxes; entry 1 is the initial population
    Series<std::int32_t, seriesCapacity> puntix; // conigli rounded to whole numbers
    Series<std::int32_t, seriesCapacity> puntiy; // volpi rounded to whole numbers
    std::int32_t iterazioni = 0;                 // iteration count as read and validated
    std::int32_t xs = 0, ys = 0;                 // screen point of the last data point mapped
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0; // segment being drawn, pixels
    std::int32_t i = 0;                          // the one loop index of the procedures
    std::string testo, testox, testoy;           // coordinate label and its two halves
};

extern ModelState stato;
