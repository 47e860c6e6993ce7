#pragma once

// value * numerator / denominator rounded to the nearest integer, halves away
// from zero, computed without intermediate overflow. denominator > 0.
// This is the one rounding every layout scale goes through.
int scaledByRatio(int value, int numerator, int denominator);
