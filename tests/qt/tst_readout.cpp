// The coordinate read-out: a press on the plot writes the data coordinates at
// the pointer and into Edit9; the release blanks them and draws the axes and
// the recomputed trajectory again.
// Qt first: moc cannot read the standard library's <compare> on its own.
#include "main_window_fixture.h"

#include "expected_picture.h"
#include "fault_box_watcher.h"
#include "on_screen.h"

#include <algorithm>
#include <optional>

Q_DECLARE_METATYPE(Qt::MouseButton)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {

const Size enlarged{1000, 500};

Ink inkOf(const QImage& picture)
{
    return ::inkOf(reinterpret_cast<const std::uint32_t*>(picture.constBits()), {picture.width(), picture.height()});
}

// The pixels that differ between two pictures of one size.
PixelSet changed(const QImage& before, const QImage& after)
{
    PixelSet pixels;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                pixels.insert({x, y});
    return pixels;
}

bool allWithin(const PixelSet& pixels, const QRect& area)
{
    return std::all_of(pixels.begin(), pixels.end(), [&](const auto& p) { return area.contains(p.first, p.second); });
}

} // namespace

class ReadoutTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pressWritesTheDataCoordinates_data();
    void pressWritesTheDataCoordinates();
    void releaseLeavesThePictureAsBeforeThePress_data();
    void releaseLeavesThePictureAsBeforeThePress();
    void releaseFarFromThePressLeavesTheLabel();
    void everyReleaseOfAChordBlanksWhereItComesUp();
    void newConstantsDrawOverTheOldTrajectory();
    void invalidInputHidesThePlotOnRelease();
    void pressBeforeTheFirstPlotDoesNotCutLaterPlots();

private:
    void press(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers shift = {}) const
    {
        QTest::mousePress(fixture.windowHandle(), button, shift, fixture.windowPoint(fixture.form->Image1, at));
    }
    void release(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers shift = {}) const
    {
        QTest::mouseRelease(fixture.windowHandle(), button, shift, fixture.windowPoint(fixture.form->Image1, at));
    }
    QImage picture() const { return fixture.picture(); }

    MainWindowFixture fixture;
    std::optional<FaultBoxWatcher> faults; // none is expected; a box would otherwise wait for a person
};

void ReadoutTest::init()
{
    faults.emplace();
    QVERIFY(fixture.open());
    // Room for the whole enlarged plot area, so every point of it can be clicked.
    fixture.window().resize(1200, 600);
}

void ReadoutTest::cleanup()
{
    fixture.close();
    QVERIFY(faults->boxes.empty());
}

void ReadoutTest::pressWritesTheDataCoordinates_data()
{
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::addColumn<Qt::KeyboardModifiers>("shift");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("label");

    const Qt::KeyboardModifiers none;
    QTest::newRow("left on the first plot point") << Qt::LeftButton << none << QPoint(90, 410) << "80  70";
    QTest::newRow("right on the first plot point") << Qt::RightButton << none << QPoint(90, 410) << "80  70";
    QTest::newRow("middle with shift and control")
        << Qt::MiddleButton << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier) << QPoint(90, 410)
        << "80  70";
    QTest::newRow("left of and below the axes") << Qt::LeftButton << none << QPoint(5, 483) << "-5  -3";
    QTest::newRow("on the origin") << Qt::LeftButton << none << QPoint(10, 480) << "0  0";
    QTest::newRow("top-left corner") << Qt::LeftButton << none << QPoint(0, 0) << "-10  480";
}

void ReadoutTest::pressWritesTheDataCoordinates()
{
    QFETCH(Qt::MouseButton, mouseButton);
    QFETCH(Qt::KeyboardModifiers, shift);
    QFETCH(QPoint, at);
    QFETCH(QString, label);

    fixture.presets();
    fixture.grafico();
    const QImage before = picture().copy();
    press(mouseButton, at, shift);

    QCOMPARE(fixture.lineEdit(fixture.form->Edit9)->text(), label);
    QCOMPARE(QString::fromStdString(stato.testo), label);
    // The label is written right of and below the pointer, and nowhere else.
    const PixelSet written = changed(before, picture());
    QVERIFY(!written.empty());
    QVERIFY(allWithin(written, QRect(at, QSize(120, 30))));

    release(mouseButton, at, shift);
}

void ReadoutTest::releaseLeavesThePictureAsBeforeThePress_data()
{
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("label"); // data coordinates of `at` on the 1000 x 500 plot

    QTest::newRow("left on the trajectory") << Qt::LeftButton << QPoint(90, 410) << "80  70";
    QTest::newRow("right across the vertical axis") << Qt::RightButton << QPoint(6, 200) << "-4  280";
    QTest::newRow("middle on the horizontal axis") << Qt::MiddleButton << QPoint(300, 475) << "290  5";
    QTest::newRow("left near the bottom-right corner") << Qt::LeftButton << QPoint(990, 495) << "980  -15";
}

void ReadoutTest::releaseLeavesThePictureAsBeforeThePress()
{
    QFETCH(Qt::MouseButton, mouseButton);
    QFETCH(QPoint, at);
    QFETCH(QString, label);

    fixture.presets();
    fixture.grafico();
    const QImage before = picture().copy();

    press(mouseButton, at);
    QVERIFY(picture() != before);
    release(mouseButton, at);

    // The blanks took the label and every line under it; the redraw put the
    // lines back, so no pixel of the label is left.
    QCOMPARE(picture(), before);
    // The release blanks the label on the plot only; the box keeps it.
    QCOMPARE(fixture.lineEdit(fixture.form->Edit9)->text(), label);
}

// Each release answers for itself, the last of a chord included: a second
// button pressed and released elsewhere takes its own label away.
void ReadoutTest::everyReleaseOfAChordBlanksWhereItComesUp()
{
    fixture.presets();
    fixture.grafico();
    const QImage before = picture().copy();

    press(Qt::LeftButton, {300, 100});
    press(Qt::RightButton, {600, 300});
    release(Qt::LeftButton, {300, 100});
    release(Qt::RightButton, {600, 300});

    QCOMPARE(picture(), before);
}

void ReadoutTest::releaseFarFromThePressLeavesTheLabel()
{
    fixture.presets();
    fixture.grafico();
    const QImage before = picture().copy();

    press(Qt::LeftButton, {600, 100});
    const PixelSet label = changed(before, picture());
    release(Qt::LeftButton, {600, 300});

    // The blanks went where the button came up; the label stays where it was.
    const PixelSet left = changed(before, picture());
    QVERIFY(!label.empty());
    QVERIFY(std::includes(left.begin(), left.end(), label.begin(), label.end()));
}

void ReadoutTest::newConstantsDrawOverTheOldTrajectory()
{
    fixture.presets();
    fixture.grafico();
    const PixelSet old = inkOf(picture()).black;

    fixture.type({"1.2", "0.002", "0.95", "0.001", "100", "50", "300"});
    press(Qt::LeftButton, {900, 40}); // far from every line, so the blanks erase none
    release(Qt::LeftButton, {900, 40});

    const PixelSet now = inkOf(picture()).black;
    QVERIFY(std::includes(now.begin(), now.end(), old.begin(), old.end()));
    const PixelSet fresh = plotPicture(enlarged, 299);
    QVERIFY(std::includes(now.begin(), now.end(), fresh.begin(), fresh.end()));
    QVERIFY(now != fresh);
}

void ReadoutTest::invalidInputHidesThePlotOnRelease()
{
    fixture.presets();
    fixture.grafico();
    fixture.type({"2", "0.001", "0.99", "0.0002", "80", "70", "500"});

    press(Qt::LeftButton, {300, 200});
    QVERIFY(fixture.control("Image1")->isVisible()); // the press reads no input
    release(Qt::LeftButton, {300, 200});

    QVERIFY(!fixture.control("Image1")->isVisible());
    QVERIFY(fixture.control("Edit8")->isVisible());
    QCOMPARE(fixture.lineEdit(fixture.form->Edit8)->text(),
             QStringLiteral(" non va bene,scegli A fra 1 e 1.5, esclusi "));
}

void ReadoutTest::pressBeforeTheFirstPlotDoesNotCutLaterPlots()
{
    QCoreApplication::processEvents(); // the window is painted before the press
    press(Qt::LeftButton, {50, 50});
    QCOMPARE(fixture.lineEdit(fixture.form->Edit9)->text(), QStringLiteral("40  243"));
    // The label made the surface at the design size, and the screen shows all
    // of it: white, with the label, and no strip left in the window colour.
    QCoreApplication::processEvents();
    QCOMPARE(picture().size(), QSize(345, 313));
    QCOMPARE(onScreen(*fixture.control("Image1")), picture());
    release(Qt::LeftButton, {50, 50});

    // Right after start the inputs are the label texts: A is rejected.
    QVERIFY(!fixture.control("Image1")->isVisible());
    QCOMPARE(fixture.lineEdit(fixture.form->Edit8)->text(),
             QStringLiteral(" non va bene,scegli A fra 1 e 1.5, esclusi "));

    fixture.presets();
    fixture.grafico();
    // A surface left at the design size would have cut every segment beyond it.
    QVERIFY(inkOf(picture()).black == plotPicture(enlarged, 499));
}

QTEST_MAIN(ReadoutTest)
#include "tst_readout.moc"
