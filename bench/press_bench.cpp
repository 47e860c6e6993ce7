// One full press of "grafico" in a shown window: enlarge and clear the plot
// area, draw the axes, read and validate the presets with 19999 steps,
// iterate, round, draw the 19998 segments, and then the repaint that Qt
// delivers once control is back in the event loop. Its floor is the same
// press without any drawing: the read, validation, iteration and rounding of
// arrotonda, reading the same window's boxes, and an event loop pass.
#include "Unit1.h"
#include "simulation.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// One application and one shown main window for the whole run, with the
// presets and the largest accepted count typed in. Both live until the
// process ends.
TForm1& presetWindow()
{
    static int argc = 1;
    static char name[] = "press_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* const application = [] {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    static TForm1* const form = [] {
        auto* window = new TForm1;
        window->Panel1Click();
        window->Panel2Click();
        window->Edit7->setText("19999");
        window->show();
        QApplication::processEvents();
        return window;
    }();
    static const InputWindowAttachment modelInputs(*form);
    Q_UNUSED(application);
    return *form;
}

void Press(benchmark::State& state)
{
    TForm1& form = presetWindow();
    for (auto _ : state) {
        form.Button1Click();
        QApplication::processEvents();
        benchmark::DoNotOptimize(form.Image1->canvas().pixels());
    }
}
BENCHMARK(Press)->Unit(benchmark::kMillisecond);

void PressFloor(benchmark::State& state)
{
    presetWindow();
    for (auto _ : state) {
        arrotonda();
        QApplication::processEvents();
        benchmark::DoNotOptimize(iterationsInBounds());
    }
}
BENCHMARK(PressFloor)->Unit(benchmark::kMillisecond);

} // namespace
