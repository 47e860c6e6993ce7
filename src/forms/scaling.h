#pragma once

#include "geometry.h"

// value * numerator / denominator rounded to the nearest integer, halves away
// from zero, computed without intermediate overflow. denominator > 0.
// This is the one rounding every layout scale goes through.
int scaledByRatio(int value, int numerator, int denominator);

// `rect` with each of its four edges scaled by numerator / denominator; its
// width and height are the differences of the scaled edges.
Rect scaledEdges(const Rect& rect, int numerator, int denominator);
