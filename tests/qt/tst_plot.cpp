// "grafico": the plot area enlarged, cleared, the axes and the trajectory
// drawn, read back pixel by pixel against the model's own plot points joined
// by a textbook line routine; and what a screen reader hears of the plot, its
// accessible description after each drawing, whose numbers come from the
// model's documentation and from an exact rational working of the map
// (tests/e2e/screen_reader/exact_model.py), never from the program.
// Qt first: moc cannot read the standard library's <compare> on its own.
#include "main_window_fixture.h"

#include "expected_picture.h"
#include "fault_box_watcher.h"

#include <QAccessible>
#include <QScrollBar>

#include <algorithm>
#include <optional>

namespace {

const Size enlarged{1000, 500}; // Image2's width and Image3's height at the layout's scale

// Lets the tests pass a Canvas straight in. Unqualified lookup stops at this one-argument
// overload, so the two-argument inkOf called inside is found only through the namespaces of its
// argument types.
Ink inkOf(const Canvas& canvas)
{
    return inkOf(canvas.pixels(), canvas.size());
}
// Texts for Edit1 to Edit7 in box order: A, B, C, F, rabbits, foxes and count. Tests that spoil
// one box rely on this order, since box n is at index n - 1.
const QStringList presetInputs{"1.1", "0.001", "0.99", "0.0002", "80", "70", "500"};
const QString presetPlot = QStringLiteral("500 punti; conigli da 8 a 165, volpi da 61 a 156");
const QString nothingDrawn = QStringLiteral("nessun punto");

} // namespace

// Qt Test runs the private slots as tests, and a slot with a _data partner runs once for each row.
// Since init and cleanup surround every row, each row starts from a newly opened window with an
// empty list of fault boxes. Names matter here: cleanup expects a fault box from the tests whose
// name starts with "fault".
class PlotTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void presetsDrawTheWholeRoad();
    void pictureIsTheAxesAndTheModelsSegments_data();
    void pictureIsTheAxesAndTheModelsSegments();
    void everyPressDrawsFromScratch();
    void clearingReachesTheFirstColumnAndRow();
    void rejectedInputShowsTheErrorBoxUntilCorrected_data();
    void rejectedInputShowsTheErrorBoxUntilCorrected();
    void enterRightAfterStartRejectsA();
    void faultEndsThePressAfterTheAxes_data();
    void faultEndsThePressAfterTheAxes();

    void nothingIsDescribedAtStart();
    void eachPressDescribesItsPlot_data();
    void eachPressDescribesItsPlot();
    void releaseDescribesTheRedrawnPlot();
    void faultLeavesTheDescriptionOfWhatStays_data();
    void faultLeavesTheDescriptionOfWhatStays();

private:
    // Asks Qt's accessibility layer rather than the form, so the tests read the same text that a
    // screen reader would be given for the plot.
    QString description() const
    {
        return QAccessible::queryAccessibleInterface(fixture.control("Image1"))->text(QAccessible::Description);
    }
    // Clicks inside the plot without touching the Grafico button. The press only writes the
    // coordinates; the release reads the input boxes again and redraws, and that is the step the
    // callers are after.
    void pressAndReleaseOnThePlot() const
    {
        const QPoint at = fixture.windowPoint(fixture.form->Image1, {300, 200});
        QTest::mousePress(fixture.windowHandle(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(fixture.windowHandle(), Qt::LeftButton, {}, at);
    }

    MainWindowFixture fixture;
    std::optional<FaultBoxWatcher> faults; // closes any fault box; only the fault tests expect one
};

void PlotTest::init()
{
    // Replaces the watcher of the previous test, so boxes starts empty. It comes before the window
    // opens, so a box raised during opening is caught as well.
    faults.emplace();
    QVERIFY(fixture.open());
}

void PlotTest::cleanup()
{
    fixture.close();
    // The function name decides what is checked: a test named "fault..." must have recorded at
    // least one box, any other test none. Renaming a test across that prefix makes it fail here.
    const bool faultExpected = QString(QTest::currentTestFunction()).startsWith("fault");
    QCOMPARE(faults->boxes.empty(), !faultExpected);
}

void PlotTest::presetsDrawTheWholeRoad()
{
    TForm1& form = *fixture.form;
    fixture.presets();
    fixture.grafico();

    QCOMPARE(form.Image1->size(), enlarged);
    QCOMPARE(fixture.control("Image1")->size(), QSize(1000, 500));
    QVERIFY(fixture.control("Image1")->isVisible());
    QVERIFY(!fixture.control("Edit8")->isVisible());
    QVERIFY(fixture.control("Edit9")->isVisible());
    // Delivers the events still queued after the enlargement, so that the scroll bars are judged
    // in the settled window.
    QCoreApplication::sendPostedEvents();
    QVERIFY(fixture.window().horizontalScrollBar()->isVisible());
    QVERIFY(fixture.window().verticalScrollBar()->isVisible());

    // The grab below is converted to this picture's format first, because QImage treats images of
    // different formats as unequal even when they look the same.
    const QImage picture = fixture.picture();
    // The control shows the whole enlarged surface, one to one.
    QCOMPARE(fixture.control("Image1")->grab().toImage().convertToFormat(picture.format()), picture);
    // On this surface a data point (x, y) lies at pixel (10 + x, 480 - y), so the origin is (10,
    // 480) and the start (80, 70) is 10 + 80 = 90 across and 480 - 70 = 410 down.
    const Canvas& canvas = form.Image1->canvas();
    QCOMPARE(canvas.pixel(10, 10), clBlack);    // the vertical axis from (10, 10)
    QCOMPARE(canvas.pixel(10, 489), clBlack);
    QCOMPARE(canvas.pixel(10, 490), clWhite);   // to (10, 490), end pixel left out
    QCOMPARE(canvas.pixel(2, 480), clBlack);    // the horizontal one from (2, 480)
    QCOMPARE(canvas.pixel(989, 480), clBlack);
    QCOMPARE(canvas.pixel(990, 480), clWhite);  // to (990, 480)
    QCOMPARE(canvas.pixel(90, 410), clBlack);   // the trajectory starts at (80, 70)

    const Ink ink = inkOf(canvas);
    QCOMPARE(ink.otherColours, 0);
    // 500 points are joined by 499 segments. plotPicture receives only the size and the number of
    // segments, so the points must come from what the last press left behind; call it after the
    // press it is to judge.
    QVERIFY(ink.black == plotPicture(enlarged, 499));
}

void PlotTest::pictureIsTheAxesAndTheModelsSegments_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("segments");
    QTest::addColumn<QRect>("reaching"); // some trajectory pixel lies in here

    const QRect anywhere(0, 0, 1000, 500);
    // A default QRect is null and contains no pixel. The test reads it as a demand that no
    // trajectory pixel exists at all.
    const QRect nowhere;
    QTest::newRow("presets, 500 steps") << presetInputs << 499 << anywhere;
    // The points (80, 70) and (82, 70) lie at pixels (90, 410) and (92, 410). With the end pixel
    // left out, only columns 90 and 91 are inked, which is this 2 by 1 rectangle.
    QTest::newRow("count 2: one segment") << QStringList{"1.1", "0.001", "0.99", "0.0002", "80", "70", "2"} << 1
                                          << QRect(90, 410, 2, 1);
    QTest::newRow("count 1: axes only") << QStringList{"1.1", "0.001", "0.99", "0.0002", "80", "70", "1"} << 0 << nowhere;
    QTest::newRow("count 0: axes only") << QStringList{"1.1", "0.001", "0.99", "0.0002", "80", "70", "0"} << 0 << nowhere;
    QTest::newRow("count -5: axes only") << QStringList{"1.1", "0.001", "0.99", "0.0002", "80", "70", "-5"} << 0
                                         << nowhere;
    QTest::newRow("most negative count: axes only")
        << QStringList{"1.1", "0.001", "0.99", "0.0002", "80", "70", "-2147483648"} << 0 << nowhere;
    // Many foxes per rabbit: the rabbits go negative at the first step.
    QTest::newRow("negative rabbits, left of the vertical axis")
        << QStringList{"1.1", "0.02", "0.99", "0.0002", "80", "70", "60"} << 59 << QRect(0, 0, 10, 480);
    // The start (50, -10) lies at pixel (60, 490). The rectangle covers rows 481 to 499, just
    // under the axis at row 480, and begins right of the vertical axis.
    QTest::newRow("negative foxes, below the horizontal axis")
        << QStringList{"1.01", "0.0001", "0.99", "0.0002", "50", "-10", "40"} << 39 << QRect(11, 481, 989, 19);
    // The start (-900, 700) lies at pixel (-890, -220), off the surface both ways. Ink in the
    // top-left corner shows that the visible part of a segment is still drawn when an end is
    // outside.
    QTest::newRow("points far outside, clipped at the edges")
        << QStringList{"1.1", "0.001", "0.99", "0.0002", "-900", "700", "30"} << 29 << QRect(0, 0, 10, 40);
    // The highest accepted count; 20000 is already rejected.
    QTest::newRow("largest count") << QStringList{"1.1", "0.001", "0.99", "0.0002", "80", "70", "19999"} << 19998
                                   << anywhere;
}

void PlotTest::pictureIsTheAxesAndTheModelsSegments()
{
    QFETCH(QStringList, inputs);
    QFETCH(int, segments);
    QFETCH(QRect, reaching);

    fixture.type(inputs);
    fixture.grafico();

    // The count as read, widened: the most negative one has no predecessor in 32 bits.
    QCOMPARE(std::max<qint64>(qint64{stato.iterazioni} - 1, 0), qint64{segments});
    const Ink ink = inkOf(fixture.form->Image1->canvas());
    QCOMPARE(ink.otherColours, 0);
    QVERIFY(ink.black == plotPicture(enlarged, segments));
    // The trajectory is taken without the axes, so that axis pixels cannot satisfy the check
    // below. That check guards the rows themselves: a row meant to leave the quadrant must really
    // put ink there, and a row with a null rectangle must have no trajectory.
    const PixelSet trajectory = trajectoryPicture(enlarged, segments);
    QCOMPARE(std::any_of(trajectory.begin(), trajectory.end(),
                         [&](const auto& pixel) { return reaching.contains(pixel.first, pixel.second); }),
             !reaching.isNull());
}

void PlotTest::everyPressDrawsFromScratch()
{
    fixture.presets();
    fixture.grafico();
    // copy() gives the reference its own pixels, so later drawing on the surface cannot change it.
    const QImage first = fixture.picture().copy();
    fixture.grafico();
    QCOMPARE(fixture.picture(), first);

    // A different plot in between is cleared away completely.
    fixture.type({"1.2", "0.002", "0.95", "0.001", "100", "50", "300"});
    fixture.grafico();
    // Makes sure the plot in between really differs; otherwise the last comparison would prove
    // nothing about clearing.
    QVERIFY(fixture.picture() != first);
    fixture.type(presetInputs);
    fixture.grafico();
    QCOMPARE(fixture.picture(), first);
}

// Points far left of the axes ink the surface's first column; the next press
// must clear it like every other.
void PlotTest::clearingReachesTheFirstColumnAndRow()
{
    fixture.type({"1.1", "0.001", "0.99", "0.0002", "-900", "700", "30"});
    fixture.grafico();
    const Canvas& canvas = fixture.form->Image1->canvas();
    // Column 0 stands for -10 rabbits and row 35 for 445 foxes. The pixel must be black first, or
    // finding it white after the next press would say nothing.
    QCOMPARE(canvas.pixel(0, 35), clBlack);

    fixture.type(presetInputs);
    fixture.grafico();
    QCOMPARE(canvas.pixel(0, 35), clWhite);
    QVERIFY(inkOf(canvas).black == plotPicture(enlarged, 499));
}

void PlotTest::rejectedInputShowsTheErrorBoxUntilCorrected_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("A at its lower bound") << 1 << "1" << " non va bene,scegli A fra 1 e 1.5, esclusi ";
    // 1.1 alone is accepted, so it is the space that makes the text invalid. Text that cannot be
    // read gets the same message as a number out of range.
    QTest::newRow("A with a trailing space") << 1 << "1.1 " << " non va bene,scegli A fra 1 e 1.5, esclusi ";
    QTest::newRow("B zero") << 2 << "0" << " non va bene,scegli B fra 0 e 1, esclusi ";
    QTest::newRow("C just below 0.9") << 3 << "0.9" << " non va bene,scegli C fra 0.9 e 1, esclusi ";
    QTest::newRow("F just above 0.01") << 4 << "0.01" << " non va bene,scegli F fra 0 e 0.01, esclusi ";
    // The first count refused, one above the largest that is drawn.
    QTest::newRow("count 20000") << 7 << "20000" << " non va bene,scegli meno di 20000 iterazioni ";
}

void PlotTest::rejectedInputShowsTheErrorBoxUntilCorrected()
{
    QFETCH(int, box);
    QFETCH(QString, text);
    QFETCH(QString, message);

    TForm1& form = *fixture.form;
    QStringList inputs = presetInputs;
    // Spoils one box and leaves the others valid, so the message can only come from that box. For
    // the count, box 7 replaces index 6, "500".
    inputs[box - 1] = text;
    fixture.type(inputs);
    fixture.grafico();

    QVERIFY(!fixture.control("Image1")->isVisible());
    QVERIFY(fixture.control("Edit8")->isVisible());
    QCOMPARE(fixture.lineEdit(form.Edit8)->text(), message);
    QVERIFY(fixture.control("Edit9")->isVisible());
    QCOMPARE(fixture.control("Edit8")->palette().color(QPalette::Base), QColor(255, 0, 0));

    // The same window must recover: with valid inputs the plot replaces the error box and is drawn
    // in full.
    fixture.type(presetInputs);
    fixture.grafico();
    QVERIFY(fixture.control("Image1")->isVisible());
    QVERIFY(!fixture.control("Edit8")->isVisible());
    QVERIFY(inkOf(form.Image1->canvas()).black == plotPicture(enlarged, 499));
}

void PlotTest::enterRightAfterStartRejectsA()
{
    // No box has been filled, so Edit1 still holds its label "A", which is not a number.
    fixture.key(Qt::Key_Return);

    QVERIFY(!fixture.control("Image1")->isVisible());
    QVERIFY(fixture.control("Edit8")->isVisible());
    QCOMPARE(fixture.lineEdit(fixture.form->Edit8)->text(), QStringLiteral(" non va bene,scegli A fra 1 e 1.5, esclusi "));
    QVERIFY(fixture.control("Edit9")->isVisible());
    QCOMPARE(stato.iterazioni, 0);
}

void PlotTest::faultEndsThePressAfterTheAxes_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("message");

    // The rows fault at different stages: 1e39 does not fit when A is read, 1e37 fits but
    // overflows as the model steps on, and 3e9 exceeds the 32-bit limit of 2147483647 when
    // rounded. The last uses count 1, so it faults even with no segment to draw.
    QTest::newRow("A too large for a 6-byte real")
        << QStringList{"1e39", "0.001", "0.99", "0.0002", "80", "70", "500"} << "Floating point overflow.";
    QTest::newRow("rabbits growing past the 6-byte range")
        << QStringList{"1.1", "0.001", "0.99", "0.0002", "1e37", "70", "500"} << "Floating point overflow.";
    QTest::newRow("rabbits too many to round")
        << QStringList{"1.1", "0.001", "0.99", "0.0002", "3e9", "70", "1"} << "Invalid floating point operation.";
}

void PlotTest::faultEndsThePressAfterTheAxes()
{
    QFETCH(QStringList, inputs);
    QFETCH(QString, message);

    TForm1& form = *fixture.form;
    fixture.type(inputs);
    fixture.grafico();

    QCOMPARE(faults->boxes.size(), 1u);
    QCOMPARE(faults->boxes.front().text, message);
    QCOMPARE(faults->boxes.front().caption, QStringLiteral("tst_plot"));
    QVERIFY(fixture.control("Edit9")->isVisible());
    // Exactly the axes: the area was cleared and the axes drawn before the fault, and no part of a
    // trajectory followed.
    QVERIFY(inkOf(form.Image1->canvas()).black == axesPicture(enlarged));

    // The program goes on: a valid press draws normally.
    fixture.type(presetInputs);
    fixture.grafico();
    // The list covers the whole test, so a count still at 1 means the second press raised no box.
    QCOMPARE(faults->boxes.size(), 1u);
    QVERIFY(inkOf(form.Image1->canvas()).black == plotPicture(enlarged, 499));
}

void PlotTest::nothingIsDescribedAtStart()
{
    QCOMPARE(description(), nothingDrawn);
}

void PlotTest::eachPressDescribesItsPlot_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("expected");

    QTest::newRow("presets") << presetInputs << presetPlot;
    // The first two plot points of the presets are (80, 70) and (82, 70).
    QTest::newRow("count 2: one segment") << QStringList{"1.1", "0.001", "0.99", "0.0002", "80", "70", "2"}
                                          << "2 punti; conigli da 80 a 82, volpi da 70 a 70";
    // One point joins no segment: the plot shows the axes alone.
    QTest::newRow("count 1") << QStringList{"1.1", "0.001", "0.99", "0.0002", "80", "70", "1"} << nothingDrawn;
    QTest::newRow("count 0") << QStringList{"1.1", "0.001", "0.99", "0.0002", "80", "70", "0"} << nothingDrawn;
    QTest::newRow("count -5") << QStringList{"1.1", "0.001", "0.99", "0.0002", "80", "70", "-5"} << nothingDrawn;
    QTest::newRow("most negative count")
        << QStringList{"1.1", "0.001", "0.99", "0.0002", "80", "70", "-2147483648"} << nothingDrawn;
    // A rejected input hides the plot: whatever is drawn behind it is never seen.
    QTest::newRow("A rejected") << QStringList{"2", "0.001", "0.99", "0.0002", "80", "70", "500"} << nothingDrawn;
    QTest::newRow("count rejected") << QStringList{"1.1", "0.001", "0.99", "0.0002", "80", "70", "20000"}
                                    << nothingDrawn;
    QTest::newRow("negative rabbits") << QStringList{"1.1", "0.02", "0.99", "0.0002", "80", "70", "60"}
                                      << "60 punti; conigli da -24 a 80, volpi da 39 a 70";
    // The ranges cover the computed points, not the visible ones: -900 and 700 are reported though
    // they lie outside the area.
    QTest::newRow("points far outside the area") << QStringList{"1.1", "0.001", "0.99", "0.0002", "-900", "700", "30"}
                                                 << "30 punti; conigli da -900 a 0, volpi da 359 a 700";
    QTest::newRow("largest count") << QStringList{"1.1", "0.001", "0.99", "0.0002", "80", "70", "19999"}
                                   << "19999 punti; conigli da 0 a 3525, volpi da 0 a 1069";
}

// Each row follows a plot of the presets, so that every description is a new one.
void PlotTest::eachPressDescribesItsPlot()
{
    QFETCH(QStringList, inputs);
    QFETCH(QString, expected);
    fixture.presets();
    fixture.grafico();
    // Confirms the starting description, so that a text left over from the presets cannot pass in
    // the rows that expect another.
    QCOMPARE(description(), presetPlot);

    fixture.type(inputs);
    fixture.grafico();
    QCOMPARE(description(), expected);
}

void PlotTest::releaseDescribesTheRedrawnPlot()
{
    fixture.presets();
    fixture.grafico();
    // Grafico is not pressed after typing, so only the release can have read the new count of 2.
    // The description must then speak of the new plot, although a release does not clear the old
    // trajectory.
    fixture.type({"1.1", "0.001", "0.99", "0.0002", "80", "70", "2"});
    pressAndReleaseOnThePlot();
    QCOMPARE(description(), QStringLiteral("2 punti; conigli da 80 a 82, volpi da 70 a 70"));
}

void PlotTest::faultLeavesTheDescriptionOfWhatStays_data()
{
    QTest::addColumn<bool>("byRelease");
    QTest::addColumn<QString>("expected");

    // The two ways of drawing differ in what a fault leaves behind. A press clears first, so
    // nothing but the axes remains; a release draws over the old picture, so the presets' plot and
    // its description still hold.
    QTest::newRow("press: the area was cleared before the fault") << false << nothingDrawn;
    QTest::newRow("release: the old trajectory stays") << true << presetPlot;
}

void PlotTest::faultLeavesTheDescriptionOfWhatStays()
{
    QFETCH(bool, byRelease);
    QFETCH(QString, expected);
    fixture.presets();
    fixture.grafico();
    fixture.type({"1.1", "0.001", "0.99", "0.0002", "1e37", "70", "500"});
    if (byRelease)
        pressAndReleaseOnThePlot();
    else
        fixture.grafico();
    QCOMPARE(faults->boxes.size(), 1u);
    QCOMPARE(description(), expected);
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(PlotTest)
#include "tst_plot.moc"
