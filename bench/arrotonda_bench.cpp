// One run of arrotonda with the presets and 19999 steps on the extended type,
// against the same run in the x87's long double (the model before it had its
// own type) and against a floor; then single operations against long double.
#include "conversions.h"
#include "fake_window.h"
#include "long_double_model.h"
#include "simulation.h"
#include "state.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The preset texts with 19999 steps, attached for the whole program.
FakeWindow& presetWindow()
{
    static FakeWindow window;
    static const InputWindowAttachment attachment(window);
    window.texts = presetTexts;
    window.texts[6] = "19999";
    return window;
}

void Arrotonda(benchmark::State& state)
{
    FakeWindow& window = presetWindow();
    for (auto _ : state) {
        window.calls.clear();
        arrotonda();
        benchmark::DoNotOptimize(stato.puntix[19999]);
    }
}
BENCHMARK(Arrotonda);

// The floor: the same products, sums and roundings to whole numbers on the
// same values, taken from a finished run, without reading the texts and with
// no narrowing to 6-byte reals in between.
void ArrotondaFloor(benchmark::State& state)
{
    presetWindow();
    arrotonda();
    const std::int32_t steps = iterationsInBounds();
    std::vector<Extended> x(20001), y(20001), nextX(20001), nextY(20001);
    for (int i = 1; i <= steps; ++i) {
        x[static_cast<std::size_t>(i)] = carica6(stato.conigli[i]);
        y[static_cast<std::size_t>(i)] = carica6(stato.volpi[i]);
    }
    const Extended a = carica6(stato.A), b = carica6(stato.B), c = carica6(stato.C), f = carica6(stato.F);
    std::vector<std::int32_t> px(20001), py(20001);
    for (auto _ : state) {
        for (std::size_t i = 1; i <= static_cast<std::size_t>(steps); ++i) {
            nextX[i + 1] = a * x[i] - b * x[i] * y[i];
            nextY[i + 1] = c * y[i] + f * x[i] * y[i];
        }
        for (std::size_t i = 1; i <= static_cast<std::size_t>(steps); ++i) {
            px[i] = x[i].roundedToInt32().value_or(0);
            py[i] = y[i].roundedToInt32().value_or(0);
        }
        benchmark::DoNotOptimize(nextX.data());
        benchmark::DoNotOptimize(nextY.data());
        benchmark::DoNotOptimize(px.data());
        benchmark::DoNotOptimize(py.data());
    }
}
BENCHMARK(ArrotondaFloor);

#ifdef LEPRAVO_X87_REFERENCE

void ArrotondaLongDouble(benchmark::State& state)
{
    FakeWindow& window = presetWindow();
    for (auto _ : state) {
        window.calls.clear();
        x87::arrotonda(window);
        benchmark::DoNotOptimize(stato.puntix[19999]);
    }
}
BENCHMARK(ArrotondaLongDouble);

// Operands of the model's range: the preset run's populations and constants.
struct Operands {
    std::vector<Extended> left, right;
};

const Operands& modelOperands()
{
    static const Operands operands = [] {
        presetWindow();
        arrotonda();
        Operands o;
        const Extended constants[] = {carica6(stato.A), carica6(stato.B), carica6(stato.C), carica6(stato.F)};
        for (int i = 1; i <= 1024; ++i) {
            o.left.push_back(carica6(stato.conigli[i]));
            o.right.push_back(constants[i % 4] * carica6(stato.volpi[i]));
        }
        return o;
    }();
    return operands;
}

// One operation over 1024 operand pairs per iteration; time per pair is the
// reported time / 1024.
template <typename Number, typename Operation>
void runOperation(benchmark::State& state, Number (*convert)(Extended), Operation operation)
{
    const Operands& operands = modelOperands();
    std::vector<Number> left, right, result(operands.left.size());
    for (std::size_t k = 0; k < operands.left.size(); ++k) {
        left.push_back(convert(operands.left[k]));
        right.push_back(convert(operands.right[k]));
    }
    for (auto _ : state) {
        for (std::size_t k = 0; k < left.size(); ++k)
            result[k] = operation(left[k], right[k]);
        benchmark::DoNotOptimize(result.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(left.size()));
}

Extended same(Extended x) { return x; }

template <typename Number>
Number multiply(Number a, Number b) { return a * b; }
template <typename Number>
Number add(Number a, Number b) { return a + b; }
template <typename Number>
Number divide(Number a, Number b) { return a / b; }

void Multiply(benchmark::State& state) { runOperation(state, same, multiply<Extended>); }
void MultiplyLongDouble(benchmark::State& state) { runOperation(state, x87::toLongDouble, multiply<long double>); }
void Add(benchmark::State& state) { runOperation(state, same, add<Extended>); }
void AddLongDouble(benchmark::State& state) { runOperation(state, x87::toLongDouble, add<long double>); }
void Divide(benchmark::State& state) { runOperation(state, same, divide<Extended>); }
void DivideLongDouble(benchmark::State& state) { runOperation(state, x87::toLongDouble, divide<long double>); }
BENCHMARK(Multiply);
BENCHMARK(MultiplyLongDouble);
BENCHMARK(Add);
BENCHMARK(AddLongDouble);
BENCHMARK(Divide);
BENCHMARK(DivideLongDouble);

#endif

} // namespace
