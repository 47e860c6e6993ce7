// One full press of "grafico" on the off-screen surface: enlarge and clear the
// plot area, draw the axes, read and validate the presets with 19999 steps,
// iterate, round and draw the 19998 segments. Its floor is a bare white fill
// of a surface of the same size and format.
#include "Unit1.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// One application and one main window for the whole run, with the presets
// and the largest accepted count typed in. Both live until the process ends.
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
        window->Edit7->setText(QStringLiteral("19999"));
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
        benchmark::DoNotOptimize(form.Image1->canvas().image().constBits());
    }
}
BENCHMARK(Press)->Unit(benchmark::kMillisecond);

void PressFloor(benchmark::State& state)
{
    TForm1& form = presetWindow();
    form.Button1Click(); // the plot area at its enlarged size
    const QImage& plot = form.Image1->canvas().image();
    QImage surface(plot.size(), plot.format());
    for (auto _ : state) {
        surface.fill(Qt::white);
        benchmark::DoNotOptimize(surface.constBits());
    }
}
BENCHMARK(PressFloor)->Unit(benchmark::kMillisecond);

} // namespace
