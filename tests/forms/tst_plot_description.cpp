// What a screen reader hears of the plot: after each drawing, the plot area's
// accessible description says what it shows. The expected numbers come from
// the model's documentation and from an exact rational working of the map
// (tests/e2e/screen_reader/exact_model.py), never from the program.
#include "fault_box_watcher.h"
#include "main_window_fixture.h"

#include <QAccessible>

#include <optional>

namespace {

const QStringList presetInputs{"1.1", "0.001", "0.99", "0.0002", "80", "70", "500"};
const QString presetPlot = QStringLiteral("500 punti; conigli da 8 a 165, volpi da 61 a 156");
const QString nothing = QStringLiteral("nessun punto");

} // namespace

class PlotDescriptionTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nothingIsDrawnAtStart();
    void eachPressDescribesItsPlot_data();
    void eachPressDescribesItsPlot();
    void releaseDescribesTheRedrawnPlot();
    void faultOnPressLeavesTheClearedPlotDescribed();
    void faultOnReleaseKeepsTheDescriptionOfThePlotLeft();

private:
    QString description() const
    {
        return QAccessible::queryAccessibleInterface(fixture.form->Image1)->text(QAccessible::Description);
    }
    void pressAndReleaseOnThePlot() const
    {
        const QPoint at = fixture.windowPoint(fixture.form->Image1, {300, 200});
        QTest::mousePress(fixture.window(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(fixture.window(), Qt::LeftButton, {}, at);
    }

    MainWindowFixture fixture;
    std::optional<FaultBoxWatcher> faults; // closes any fault box; only the fault tests expect one
};

void PlotDescriptionTest::init()
{
    faults.emplace();
    QVERIFY(fixture.open());
}

void PlotDescriptionTest::cleanup()
{
    fixture.close();
    const bool faultExpected = QString(QTest::currentTestFunction()).startsWith("fault");
    QCOMPARE(faults->boxes.size(), faultExpected ? 1u : 0u);
}

void PlotDescriptionTest::nothingIsDrawnAtStart()
{
    QCOMPARE(description(), nothing);
}

void PlotDescriptionTest::eachPressDescribesItsPlot_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("expected");

    QTest::newRow("presets") << presetInputs << presetPlot;
    // The first two plot points of the presets are (80, 70) and (82, 70).
    QTest::newRow("count 2: one segment") << QStringList{"1.1", "0.001", "0.99", "0.0002", "80", "70", "2"}
                                          << "2 punti; conigli da 80 a 82, volpi da 70 a 70";
    // One point joins no segment: the plot shows the axes alone.
    QTest::newRow("count 1") << QStringList{"1.1", "0.001", "0.99", "0.0002", "80", "70", "1"} << nothing;
    QTest::newRow("count 0") << QStringList{"1.1", "0.001", "0.99", "0.0002", "80", "70", "0"} << nothing;
    QTest::newRow("count -5") << QStringList{"1.1", "0.001", "0.99", "0.0002", "80", "70", "-5"} << nothing;
    QTest::newRow("most negative count")
        << QStringList{"1.1", "0.001", "0.99", "0.0002", "80", "70", "-2147483648"} << nothing;
    // A rejected input hides the plot: whatever is drawn behind it is never seen.
    QTest::newRow("A rejected") << QStringList{"2", "0.001", "0.99", "0.0002", "80", "70", "500"} << nothing;
    QTest::newRow("count rejected") << QStringList{"1.1", "0.001", "0.99", "0.0002", "80", "70", "20000"} << nothing;
    QTest::newRow("negative rabbits") << QStringList{"1.1", "0.02", "0.99", "0.0002", "80", "70", "60"}
                                      << "60 punti; conigli da -24 a 80, volpi da 39 a 70";
    QTest::newRow("points far outside the area") << QStringList{"1.1", "0.001", "0.99", "0.0002", "-900", "700", "30"}
                                                 << "30 punti; conigli da -900 a 0, volpi da 359 a 700";
    QTest::newRow("largest count") << QStringList{"1.1", "0.001", "0.99", "0.0002", "80", "70", "19999"}
                                   << "19999 punti; conigli da 0 a 3525, volpi da 0 a 1069";
}

// Each row follows a plot of the presets, so that every description is a new one.
void PlotDescriptionTest::eachPressDescribesItsPlot()
{
    QFETCH(QStringList, inputs);
    QFETCH(QString, expected);
    fixture.presets();
    fixture.grafico();
    QCOMPARE(description(), presetPlot);

    fixture.type(inputs);
    fixture.grafico();
    QCOMPARE(description(), expected);
}

void PlotDescriptionTest::releaseDescribesTheRedrawnPlot()
{
    fixture.presets();
    fixture.grafico();
    fixture.type({"1.1", "0.001", "0.99", "0.0002", "80", "70", "2"});
    pressAndReleaseOnThePlot();
    QCOMPARE(description(), QStringLiteral("2 punti; conigli da 80 a 82, volpi da 70 a 70"));
}

// The press cleared the area before the fault: only the axes are left.
void PlotDescriptionTest::faultOnPressLeavesTheClearedPlotDescribed()
{
    fixture.presets();
    fixture.grafico();
    fixture.type({"1.1", "0.001", "0.99", "0.0002", "1e37", "70", "500"});
    fixture.grafico();
    QCOMPARE(faults->boxes.size(), 1u);
    QCOMPARE(description(), nothing);
}

// A release clears nothing: the old trajectory stays, and so does its description.
void PlotDescriptionTest::faultOnReleaseKeepsTheDescriptionOfThePlotLeft()
{
    fixture.presets();
    fixture.grafico();
    fixture.type({"1.1", "0.001", "0.99", "0.0002", "1e37", "70", "500"});
    pressAndReleaseOnThePlot();
    QCOMPARE(faults->boxes.size(), 1u);
    QCOMPARE(description(), presetPlot);
}

QTEST_MAIN(PlotDescriptionTest)
#include "tst_plot_description.moc"
