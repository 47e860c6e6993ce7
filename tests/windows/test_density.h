#pragma once

#include <optional>

// The screen density a Windows test program was asked to run at with
// --log-pixels=N, if any. Its main makes sure that the program runs at it
// (gtest_main.cpp); a test that depends on it checks that it did.
std::optional<int> requestedDensity();
