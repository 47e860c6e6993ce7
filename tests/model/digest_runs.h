#pragma once

// A fixed set of whole runs reduced to one hash: the same picture on every
// CPU and every system. The runs: the presets at 19999 steps, an overflow, an
// invalid rounding, extreme texts, a step whose rounding depends on the order
// of the products, and a few hundred random inputs from a fixed seed.
#include "fake_window.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The seven texts of a run, in the order of the boxes.
using RunTexts = std::array<std::string, 7>;

// The hash of the runs as the model computes them, wherever it runs.
inline constexpr std::uint64_t storedDigest = 0x7370'FE3A'003A'6AE3;

// The hash of each run, in order, each from a zero model state: `run`
// computes it from the seven texts that `window` holds.
std::vector<std::uint64_t> digestsOf(FakeWindow& window, const std::function<void()>& run);

// The hashes of all runs as one.
std::uint64_t combined(const std::vector<std::uint64_t>& digests);
