// One run of arrotonda with the presets and 19999 steps, against the same map
// in extended precision without the narrowing to 6-byte reals after each step.
#include "conversions.h"
#include "fake_window.h"
#include "simulation.h"
#include "state.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

std::int32_t roundUnchecked(Extended v)
{
    const Extended rounded = std::rint(v);
    return std::fabs(rounded) < 2147483648.0L ? static_cast<std::int32_t>(rounded) : 0;
}

void Arrotonda(benchmark::State& state)
{
    FakeWindow window;
    window.texts = presetTexts;
    window.texts[6] = "19999";
    const InputWindowAttachment attachment(window);
    for (auto _ : state) {
        window.calls.clear();
        arrotonda();
        benchmark::DoNotOptimize(stato.puntix[19999]);
    }
}
BENCHMARK(Arrotonda);

// The floor: the same reads, products and rounding to whole numbers, kept in
// extended precision. Without the narrowing the tiny rabbit counts never
// flush to zero and the trajectory blows up after about 10000 steps, so the
// floor rounds without the range fault (0 out of range).
void ArrotondaFloor(benchmark::State& state)
{
    std::vector<Extended> x(20001), y(20001);
    std::vector<std::int32_t> px(20001), py(20001);
    for (auto _ : state) {
        const Extended a = valreale("1.1").value, b = valreale("0.001").value;
        const Extended c = valreale("0.99").value, f = valreale("0.0002").value;
        x[1] = valreale("80").value;
        y[1] = valreale("70").value;
        const auto n = static_cast<std::size_t>(valintero("19999").value);
        for (std::size_t i = 1; i <= n; ++i) {
            x[i + 1] = a * x[i] - b * x[i] * y[i];
            y[i + 1] = c * y[i] + f * x[i] * y[i];
        }
        for (std::size_t i = 1; i <= n; ++i) {
            px[i] = roundUnchecked(x[i]);
            py[i] = roundUnchecked(y[i]);
        }
        benchmark::DoNotOptimize(px.data());
        benchmark::DoNotOptimize(py.data());
    }
}
BENCHMARK(ArrotondaFloor);

} // namespace
