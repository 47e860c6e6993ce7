// The main window: its stored layout and scaling, start state, keyboard
// order, presets, scrolling, and the operations the model reads it through.
#include "main_window_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

// The fixture is one object shared by all tests, but init() and cleanup() open and close it around
// each test and data row, so a test may move, hide or retype controls freely.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(fixture.open()); }
    void cleanup() { fixture.close(); }

    void controlsSitAtTheirScaledPlaces_data();
    void controlsSitAtTheirScaledPlaces();
    void windowFontFollowsTheDensity_data();
    void windowFontFollowsTheDensity();
    void startsAsStored();
    void hiddenBoxesLeaveTheWindowColourAndShownOnesPaint();

    void tabCyclesButtonAndVisibleEditBoxes_data();
    void tabCyclesButtonAndVisibleEditBoxes();
    void enterInAnEditBoxPressesNothing();

    void presetsWriteTheirTexts_data();
    void presetsWriteTheirTexts();

    void scrollRangeFollowsTheVisibleControls_data();
    void scrollRangeFollowsTheVisibleControls();
    void scrollBarsStepAndMoveTheControls();

    void modelReadsAndSwitchesTheseControls();

private:
    MainWindowFixture fixture;
};

// Expected places follow from scaling the left, top, right and bottom edges by measured height /
// 16 and taking sizes as differences of the rounded edges. Panel2 and Panel3 are both 17 high as
// stored. At 13, Panel2 runs from 208 to 225, which gives 169 and 183, so 14 high; Panel3 runs
// from 264 to 281, which gives 214.5, rounded to 215, and 228, so 13 high. Scaling the height by
// itself would make both 14.
void MainWindowTest::controlsSitAtTheirScaledPlaces_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("measuredHeight");
    QTest::addColumn<QRect>("geometry");

    struct Row {
        const char* control;
        QRect atHeight24; // edges * 3/2: every odd edge a half, rounded up; edit boxes 24 + 8 high
        QRect atHeight13; // edges * 13/16, halves away from zero; edit boxes 13 + 8 high
    };
    // Edit boxes take only their left, top and right edges from the scaling; the height comes from
    // the font, as 24 + 8 = 32 or 13 + 8 = 21. Image3 starts above the window, at a negative top.
    const Row rows[] = {
        {"Image1", {228, 36, 518, 470}, {124, 20, 280, 254}},
        {"Image2", {0, 0, 1500, 14}, {0, 0, 813, 7}},
        {"Image3", {0, -288, 14, 750}, {0, -156, 7, 406}},
        {"Button1", {72, 480, 86, 38}, {39, 260, 46, 20}},
        {"Panel1", {36, 60, 158, 26}, {20, 33, 85, 13}},
        {"Edit1", {120, 108, 98, 32}, {65, 59, 53, 21}},
        {"Edit2", {120, 156, 98, 32}, {65, 85, 53, 21}},
        {"Edit3", {120, 204, 98, 32}, {65, 111, 53, 21}},
        {"Edit4", {120, 252, 98, 32}, {65, 137, 53, 21}},
        {"Panel2", {24, 312, 182, 26}, {13, 169, 98, 14}},
        {"Edit5", {36, 348, 74, 32}, {20, 189, 39, 21}},
        {"Edit6", {132, 348, 74, 32}, {72, 189, 39, 21}},
        {"Panel3", {24, 396, 182, 26}, {13, 215, 98, 13}},
        {"Edit7", {48, 432, 134, 32}, {26, 234, 72, 21}},
        {"Edit8", {240, 36, 506, 32}, {130, 20, 274, 21}},
        {"Edit9", {48, 552, 134, 32}, {26, 299, 72, 21}},
    };
    for (const Row& row : rows) {
        // The name is built printf-style, so a failing row tells both the control and the height.
        QTest::addRow("%s at 24", row.control) << row.control << 24 << row.atHeight24;
        QTest::addRow("%s at 13", row.control) << row.control << 13 << row.atHeight13;
    }
}

void MainWindowTest::controlsSitAtTheirScaledPlaces()
{
    QFETCH(QString, control);
    QFETCH(int, measuredHeight);
    QFETCH(QRect, geometry);

    // Called on a window that is already open, so it has to place controls that already exist.
    fixture.form->scaleControls(measuredHeight);

    QCOMPARE(fixture.control(control)->geometry(), geometry);
    // The window itself keeps its stored place and outer size.
    QCOMPARE(fixture.window().frameGeometry(), QRect(225, 75, 544, 472));
}

// At 96 the product is 13 * 96 / 120 = 10.4, rounded to 10; at 144 it is 15.6, rounded to 16.
void MainWindowTest::windowFontFollowsTheDensity_data()
{
    QTest::addColumn<int>("density");
    QTest::addColumn<int>("pixels"); // 13 * density / 120, halves away from zero

    QTest::newRow("96 ppi") << 96 << 10;
    QTest::newRow("120 ppi, the layout's own") << 120 << 13;
    QTest::newRow("144 ppi") << 144 << 16;
}

void MainWindowTest::windowFontFollowsTheDensity()
{
    QFETCH(int, density);
    QFETCH(int, pixels);
    fixture.form->scaleToDensity(density);
    QCOMPARE(fixture.window().font().pixelSize(), pixels);
    // An edit box is checked beside the window because a control with a font of its own would not
    // follow the window's size.
    QCOMPARE(fixture.control("Edit1")->font().pixelSize(), pixels);
}

void MainWindowTest::startsAsStored()
{
    QtWindow& window = fixture.window();
    QCOMPARE(window.windowTitle(), QStringLiteral("lepravo"));
    QCOMPARE(window.palette().color(QPalette::Window), QColor(192, 192, 192));
    QCOMPARE(static_cast<QPushButton*>(fixture.control("Button1"))->text(), QStringLiteral("grafico"));
    QCOMPARE(static_cast<QLabel*>(fixture.control("Panel1"))->text(), QStringLiteral("costanti"));
    QCOMPARE(static_cast<QLabel*>(fixture.control("Panel2"))->text(), QStringLiteral("Condizioni iniziali"));
    QCOMPARE(static_cast<QLabel*>(fixture.control("Panel3"))->text(), QStringLiteral("numero iterazioni"));
    const QStringList labels{"A", "B", "C", "F", "conigli", "volpi", "iterazioni", "Errore", "coordinate"};
    // Edit8 and Edit9 are included: they carry their texts from the start although they are
    // hidden, as checked below.
    for (int box = 0; box < 9; ++box)
        QCOMPARE(static_cast<QLineEdit*>(fixture.control(QStringLiteral("Edit%1").arg(box + 1)))->text(), labels[box]);

    QVERIFY(fixture.control("Image1")->isVisible());
    QVERIFY(!fixture.control("Edit8")->isVisible());
    QVERIFY(!fixture.control("Edit9")->isVisible());
    QCOMPARE(QApplication::focusWidget(), fixture.control("Button1"));
    // The content is 1000 wide and 345 high and the window 544 by 472 outside, so only the width
    // needs a bar.
    QVERIFY(window.horizontalScrollBar()->isVisible());
    QVERIFY(!window.verticalScrollBar()->isVisible());
}

void MainWindowTest::hiddenBoxesLeaveTheWindowColourAndShownOnesPaint()
{
    // 300 pixels into the error box, a point that also falls within the area of Image1, which is
    // visible at start. Grey there before the box is shown therefore means that neither the hidden
    // box nor the image covers the window colour.
    const QPoint insideErrorBox = fixture.windowPoint(fixture.form->Edit8, {300, 12});

    QCOMPARE(fixture.window().grab().toImage().pixelColor(insideErrorBox), QColor(192, 192, 192));
    fixture.form->Edit8->show();
    QCOMPARE(fixture.window().grab().toImage().pixelColor(insideErrorBox), QColor(255, 0, 0));
}

// Focus starts on Button1, so each list begins with the control after it in that direction and
// ends with Button1 itself, which proves that the chain closes.
void MainWindowTest::tabCyclesButtonAndVisibleEditBoxes_data()
{
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<bool>("boxesShown"); // the error and coordinate boxes
    QTest::addColumn<QStringList>("order");

    QTest::newRow("Tab") << false << false
                         << QStringList{"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Button1"};
    QTest::newRow("Shift+Tab") << true << false
                               << QStringList{"Edit7", "Edit6", "Edit5", "Edit4", "Edit3", "Edit2", "Edit1", "Button1"};
    // Once shown, Edit8 and Edit9 come after Edit7; while hidden they are passed over, as the rows
    // above expect.
    QTest::newRow("Tab with both boxes shown")
        << false << true
        << QStringList{"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Button1"};
}

void MainWindowTest::tabCyclesButtonAndVisibleEditBoxes()
{
    QFETCH(bool, backwards);
    QFETCH(bool, boxesShown);
    QFETCH(QStringList, order);

    fixture.form->Edit8->setVisible(boxesShown);
    fixture.form->Edit9->setVisible(boxesShown);
    for (const QString& name : order) {
        // One key press per expected name, so a control that is skipped or visited twice fails at
        // the step where it happens.
        fixture.key(backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* focused = QApplication::focusWidget();
        QCOMPARE(focused, fixture.control(name));
        // Entered by the keyboard, an edit box has its whole text selected.
        if (auto* edit = dynamic_cast<QLineEdit*>(focused))
            QCOMPARE(edit->selectedText(), edit->text());
    }
}

void MainWindowTest::enterInAnEditBoxPressesNothing()
{
    int presses = 0;
    // Takes the place of the form's own handler, so the test counts presses without starting a
    // plot.
    fixture.form->Button1->onClick = [&] { ++presses; };

    fixture.click(fixture.form->Edit3);
    // Entering by mouse selects nothing, unlike entering by Tab.
    QVERIFY(!fixture.lineEdit(fixture.form->Edit3)->hasSelectedText());
    fixture.key(Qt::Key_Return);
    QCOMPARE(presses, 0);

    fixture.key(Qt::Key_Tab, Qt::ShiftModifier); // back through Edit2, Edit1 to the button
    fixture.key(Qt::Key_Tab, Qt::ShiftModifier);
    fixture.key(Qt::Key_Tab, Qt::ShiftModifier);
    // The same key does press the button once it has the focus, which shows that the zero above
    // was not just a counter that never moves.
    fixture.key(Qt::Key_Return);
    QCOMPARE(presses, 1);
}

// A preset writes only its own boxes: Panel1 fills Edit1 to Edit4, Panel2 fills Edit5 and Edit6,
// Panel3 fills Edit7. The other boxes must keep what they held, a start label or typed text.
void MainWindowTest::presetsWriteTheirTexts_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("typedFirst"); // typed into every input box before
    QTest::addColumn<bool>("errorShown");
    QTest::addColumn<QStringList>("texts");  // Edit1 .. Edit7 afterwards

    // Not a number, so these rows also show that a preset writes its texts whatever the boxes
    // held.
    const QString typed = QStringLiteral("9x");
    QTest::newRow("costanti") << "Panel1" << 1 << "" << false
                              << QStringList{"1.1", "0.001", "0.99", "0.0002", "conigli", "volpi", "iterazioni"};
    QTest::newRow("costanti clicked twice gives the same texts")
        << "Panel1" << 2 << "" << false
        << QStringList{"1.1", "0.001", "0.99", "0.0002", "conigli", "volpi", "iterazioni"};
    QTest::newRow("costanti replaces typed text")
        << "Panel1" << 1 << typed << false << QStringList{"1.1", "0.001", "0.99", "0.0002", typed, typed, typed};
    QTest::newRow("Condizioni iniziali") << "Panel2" << 1 << "" << false
                                         << QStringList{"A", "B", "C", "F", "80", "70", "iterazioni"};
    QTest::newRow("Condizioni iniziali replaces typed text")
        << "Panel2" << 1 << typed << false << QStringList{typed, typed, typed, typed, "80", "70", typed};
    QTest::newRow("numero iterazioni") << "Panel3" << 1 << "" << false
                                       << QStringList{"A", "B", "C", "F", "conigli", "volpi", "500"};
    QTest::newRow("numero iterazioni clicked twice") << "Panel3" << 2 << "" << false
                                                     << QStringList{"A", "B", "C", "F", "conigli", "volpi", "500"};
    QTest::newRow("a preset leaves a visible error box as it is")
        << "Panel1" << 1 << "" << true
        << QStringList{"1.1", "0.001", "0.99", "0.0002", "conigli", "volpi", "iterazioni"};
}

void MainWindowTest::presetsWriteTheirTexts()
{
    QFETCH(QString, panel);
    QFETCH(int, clicks);
    QFETCH(QString, typedFirst);
    QFETCH(bool, errorShown);
    QFETCH(QStringList, texts);

    TForm1& form = *fixture.form;
    if (!typedFirst.isEmpty()) {
        for (EditBox* input : fixture.inputs()) {
            fixture.click(input);
            // The click before leaves nothing selected, so without this the keys would add to the
            // label instead of replacing it.
            fixture.lineEdit(input)->selectAll();
            QTest::keyClicks(fixture.lineEdit(input), typedFirst);
        }
    }
    form.Edit8->setVisible(errorShown);

    for (int click = 0; click < clicks; ++click)
        fixture.click(fixture.control(panel));

    // Only the seven input boxes; the error box is checked after the loop, for both its visibility
    // and its text.
    for (int box = 0; box < 7; ++box)
        QCOMPARE(fixture.lineEdit(fixture.input(box + 1))->text(), texts[box]);
    QCOMPARE(fixture.control("Edit8")->isVisible(), errorShown);
    QCOMPARE(fixture.lineEdit(form.Edit8)->text(), QStringLiteral("Errore"));
}

// The range is the farthest right and bottom edge among the visible controls. Enlarged to 1000 by
// 500 at (152, 24), Image1 reaches 1152 and 524. Edit9 starts at y = 368 and is 24 high, so it
// reaches 392. Image2, 1000 wide, reaches 1200 when moved to x = 200.
void MainWindowTest::scrollRangeFollowsTheVisibleControls_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QSize>("range");
    QTest::addColumn<bool>("verticalBar");

    // At start: Image2 reaches x = 1000, the button y = 345.
    QTest::newRow("at start") << "" << QSize(1000, 345) << false;
    QTest::newRow("coordinate box shown") << "show Edit9" << QSize(1000, 392) << false;
    QTest::newRow("plot area enlarged") << "enlarge Image1" << QSize(1152, 524) << true;
    QTest::newRow("enlarged plot area hidden") << "enlarge and hide Image1" << QSize(1000, 345) << false;
    QTest::newRow("size reference moved") << "move Image2" << QSize(1200, 345) << false;
    QTest::newRow("plot shown again after a rejected press") << "reject, then plot" << QSize(1152, 524) << true;
}

// The change is picked by matching parts of its text, so "enlarge and hide Image1" passes through
// two branches, first the resize and then the hide. An empty change matches none and tests the
// start state.
void MainWindowTest::scrollRangeFollowsTheVisibleControls()
{
    QFETCH(QString, change);
    QFETCH(QSize, range);
    QFETCH(bool, verticalBar);

    TForm1& form = *fixture.form;
    if (change == "show Edit9")
        form.Edit9->show();
    if (change.startsWith("enlarge"))
        form.Image1->resize({1000, 500});
    if (change.endsWith("hide Image1"))
        form.Image1->hide();
    if (change == "move Image2")
        form.Image2->move({200, 0});
    // Plots once, then has a press rejected by changing the first input from 1.1 to 2, which hides
    // the plot, then plots again. The final range equals that of the enlarged plot area, so the
    // hidden state must not linger in it.
    if (change == "reject, then plot") {
        fixture.presets();
        fixture.grafico();
        fixture.type({"2", "0.001", "0.99", "0.0002", "80", "70", "500"});
        fixture.grafico();
        QVERIFY(!form.Image1->isVisible());
        fixture.type({"1.1", "0.001", "0.99", "0.0002", "80", "70", "500"});
        fixture.grafico();
    }
    // Qt shows or hides a bar once control is back in the event loop.
    QCoreApplication::sendPostedEvents();

    QtWindow& window = fixture.window();
    QCOMPARE(form.scrollRange(), (Size{range.width(), range.height()}));
    // The scrolled widget must have exactly the size the form reports; if the two drifted apart,
    // the bars would stop short of a control or run past the last one.
    QCOMPARE(window.client()->size(), range);
    QVERIFY(window.horizontalScrollBar()->isVisible());
    QCOMPARE(window.verticalScrollBar()->isVisible(), verticalBar);
    // At its maximum the bar brings the right edge of the content to the right edge of the
    // viewport.
    QCOMPARE(window.horizontalScrollBar()->maximum(), range.width() - window.viewport()->width());
}

void MainWindowTest::scrollBarsStepAndMoveTheControls()
{
    QtWindow& window = fixture.window();
    QScrollBar* bar = window.horizontalScrollBar();
    QCOMPARE(bar->singleStep(), 8);
    QCOMPARE(bar->pageStep(), window.viewport()->width());
    QVERIFY(!bar->hasTracking()); // a dragged thumb applies on release

    // A page is one viewport, so both bars have to follow when the window changes size.
    window.resize(400, 300);
    QCOMPARE(bar->pageStep(), window.viewport()->width());
    QCOMPARE(window.verticalScrollBar()->pageStep(), window.viewport()->height());

    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // One step of 8 moves the controls left by 8 and leaves their height unchanged: Image1 goes
    // from x = 152 to 144 and stays at y = 24.
    QCOMPARE(fixture.control("Image1")->mapTo(window.viewport(), QPoint(0, 0)), QPoint(152 - 8, 24));
    QCOMPARE(fixture.control("Button1")->mapTo(window.viewport(), QPoint(0, 0)), QPoint(48 - 8, 320));
}

// Uses the operations the model calls, and checks them against the real widgets in both
// directions.
void MainWindowTest::modelReadsAndSwitchesTheseControls()
{
    TForm1& form = *fixture.form;
    // All boxes are written before any is read, and each text carries its box number, so two boxes
    // mixed up by inputText() would show.
    for (int box = 1; box <= 7; ++box)
        fixture.lineEdit(fixture.input(box))->setText(QStringLiteral("box %1 \u00e8").arg(box));
    // The accented letter is one character in the widget but two bytes, C3 A8, in the string the
    // model gets: texts cross this border as UTF-8.
    for (int box = 1; box <= 7; ++box)
        QCOMPARE(form.inputText(box), "box " + std::to_string(box) + " \xc3\xa8");

    form.setPlotVisible(false);
    form.setErrorVisible(true);
    // The spaces at both ends must survive; the text is shown as given, not trimmed.
    form.setErrorText(" non va bene ");
    QVERIFY(!fixture.control("Image1")->isVisible());
    QVERIFY(fixture.control("Edit8")->isVisible());
    QCOMPARE(fixture.lineEdit(form.Edit8)->text(), QStringLiteral(" non va bene "));
    // Switched back in the other order, so plot and error box are seen to change independently of
    // the sequence of calls.
    form.setErrorVisible(false);
    form.setPlotVisible(true);
    QVERIFY(fixture.control("Image1")->isVisible());
    QVERIFY(!fixture.control("Edit8")->isVisible());
}

QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
