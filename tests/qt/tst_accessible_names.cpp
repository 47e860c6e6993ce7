// What a screen reader learns of each control of the main window, read back
// through Qt's accessibility interfaces: names, roles, values, the panels'
// press action and the error box as a notification.
#include "main_window_fixture.h"

#include <QAccessible>

#include <span>

// Runs data-driven checks of the main window through Qt's accessibility interfaces. Most tests
// take a control's name from a data row, look its widget up through the fixture and compare what
// its interface reports; the last two act on fixed controls. Qt Test pairs a test with the method
// of the same name ending in _data, whose columns must match the QFETCH calls in name and type.
// The window is opened and closed around each row, so text typed, a panel pressed or a window
// disabled in one row does not reach the next.
Q_DECLARE_METATYPE(QAccessible::Role)

namespace {

QAccessibleInterface* accessible(QWidget* control)
{
    // Qt's accessibility cache owns the interface, so callers must not delete it.
    QAccessibleInterface* const interface = QAccessible::queryAccessibleInterface(control);
    // QVERIFY cannot be used in a function that returns a value. qFatal ends the whole run
    // instead, so callers need no null check.
    if (!interface)
        qFatal("no accessible interface");
    return interface;
}

QString accessibleName(QWidget* control)
{
    return accessible(control)->text(QAccessible::Name);
}

} // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(fixture.open()); }
    void cleanup() { fixture.close(); }

    void everyControlIsNamedInItalian_data();
    void everyControlIsNamedInItalian();
    void boxesReportTypedTextAsTheirValue_data();
    void boxesReportTypedTextAsTheirValue();
    void everyControlHasItsRole_data();
    void everyControlHasItsRole();
    void panelsOfferPressAlone_data();
    void panelsOfferPressAlone();
    void pressingAPanelDoesWhatItsClickDoes_data();
    void pressingAPanelDoesWhatItsClickDoes();
    void pressIsIgnoredWhileTheWindowIsDisabled();
    void errorBoxIsANotificationCarryingItsMessage();

private:
    MainWindowFixture fixture;
};

namespace {

// `control` serves both as the row's label and as the name the fixture looks up; `name` is the
// expected accessible name.
struct NamedControl {
    const char* control;
    const char* name;
};

// Shared by the name test and the typed-text test, so an entry added here must be a line edit that
// accepts typing.
const NamedControl boxes[] = {
    {"Edit1", "A"},       {"Edit2", "B"},     {"Edit3", "C"},          {"Edit4", "F"},
    {"Edit5", "conigli"}, {"Edit6", "volpi"}, {"Edit7", "iterazioni"}, {"Edit8", "messaggio di errore"},
    {"Edit9", "coordinate"},
};

const NamedControl others[] = {
    {"Image1", "traiettoria di conigli e volpi"},
    {"Button1", "grafico"},
    {"Panel1", "costanti"},
    {"Panel2", "Condizioni iniziali"},
    {"Panel3", "numero iterazioni"},
};

void addRows(std::span<const NamedControl> rows)
{
    for (const NamedControl& row : rows)
        QTest::newRow(row.control) << QString(row.control) << QString(row.name);
}

// Must run before addRows: Qt Test refuses rows while the table has no columns.
void addColumns()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
}

} // namespace

void AccessibleNamesTest::everyControlIsNamedInItalian_data()
{
    addColumns();
    addRows(boxes);
    addRows(others);
}

void AccessibleNamesTest::everyControlIsNamedInItalian()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QCOMPARE(accessibleName(fixture.control(control)), name);
}

void AccessibleNamesTest::boxesReportTypedTextAsTheirValue_data()
{
    QTest::addColumn<QString>("control");
    for (const NamedControl& box : boxes)
        QTest::newRow(box.control) << QString(box.control);
}

// What was typed is what a screen reader reads back as the box's value.
void AccessibleNamesTest::boxesReportTypedTextAsTheirValue()
{
    QFETCH(QString, control);
    // The cast is unchecked, so a data row may name only a control whose widget is a QLineEdit.
    auto* box = static_cast<QLineEdit*>(fixture.control(control));
    box->show(); // the error and coordinate boxes start hidden
    // With the old text selected, typing replaces it; otherwise a starting text such as "conigli"
    // would remain mixed with "0.5".
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("0.5"));

    QCOMPARE(box->text(), QStringLiteral("0.5"));
    QCOMPARE(accessible(box)->text(QAccessible::Value), QStringLiteral("0.5"));
}

void AccessibleNamesTest::everyControlHasItsRole_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");

    QTest::newRow("Image1, the plot") << "Image1" << QAccessible::Graphic;
    QTest::newRow("Image2, a size reference") << "Image2" << QAccessible::Client;
    QTest::newRow("Image3, a size reference") << "Image3" << QAccessible::Client;
    QTest::newRow("Button1") << "Button1" << QAccessible::Button;
    for (const char* panel : {"Panel1", "Panel2", "Panel3"})
        QTest::newRow(panel) << panel << QAccessible::Button;
    // Edit8 is left out because it reports Notification, not EditableText.
    for (const char* box : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit9"})
        QTest::newRow(box) << box << QAccessible::EditableText;
    QTest::newRow("Edit8, the error box") << "Edit8" << QAccessible::Notification;
}

void AccessibleNamesTest::everyControlHasItsRole()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QCOMPARE(accessible(fixture.control(control))->role(), role);
}

void AccessibleNamesTest::panelsOfferPressAlone_data()
{
    QTest::addColumn<QString>("control");
    for (const char* panel : {"Panel1", "Panel2", "Panel3"})
        QTest::newRow(panel) << panel;
}

void AccessibleNamesTest::panelsOfferPressAlone()
{
    QFETCH(QString, control);
    QAccessibleInterface* const panel = accessible(fixture.control(control));
    QVERIFY(panel->actionInterface());
    // The whole list is compared, so an additional action fails as surely as a missing press.
    QCOMPARE(panel->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    QVERIFY(!panel->state().focusable); // still out of the Tab order
}

void AccessibleNamesTest::pressingAPanelDoesWhatItsClickDoes_data()
{
    QTest::addColumn<QString>("control");
    // All seven texts are listed, so a panel that also changed another panel's boxes would fail.
    // Panel2, for instance, turns "conigli" and "volpi" into 80 and 70 and leaves the other five
    // at their starting texts.
    QTest::addColumn<QStringList>("texts"); // Edit1 to Edit7 afterwards

    QTest::newRow("costanti") << "Panel1"
                              << QStringList{"1.1", "0.001", "0.99", "0.0002", "conigli", "volpi", "iterazioni"};
    QTest::newRow("Condizioni iniziali") << "Panel2" << QStringList{"A", "B", "C", "F", "80", "70", "iterazioni"};
    QTest::newRow("numero iterazioni") << "Panel3" << QStringList{"A", "B", "C", "F", "conigli", "volpi", "500"};
}

void AccessibleNamesTest::pressingAPanelDoesWhatItsClickDoes()
{
    QFETCH(QString, control);
    QFETCH(QStringList, texts);
    const auto boxTexts = [this] {
        QStringList all;
        for (const char* box : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7"})
            all << static_cast<QLineEdit*>(fixture.control(box))->text();
        return all;
    };
    QWidget* const focused = QApplication::focusWidget();
    const QStringList before = boxTexts();
    // Without this, two null pointers would satisfy the focus comparison at the end.
    QVERIFY(focused);

    accessible(fixture.control(control))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Like a click, it runs from the event loop: the request is answered first.
    QCOMPARE(boxTexts(), before);
    // Retries while running the event loop, which lets the queued press take place.
    QTRY_COMPARE(boxTexts(), texts);
    QCOMPARE(QApplication::focusWidget(), focused);
}

// As under the fault box, which disables every other window.
void AccessibleNamesTest::pressIsIgnoredWhileTheWindowIsDisabled()
{
    QAccessibleActionInterface* const costanti = accessible(fixture.control("Panel1"))->actionInterface();
    fixture.window().setEnabled(false);
    costanti->doAction(QAccessibleActionInterface::pressAction());
    // Gives a queued press its chance to run; without this the text would still be "A" merely
    // because nothing had been delivered yet.
    QCoreApplication::processEvents();
    QCOMPARE(fixture.form->Edit1->text(), std::string("A"));

    fixture.window().setEnabled(true);
    // The same request now works, which shows that the disabled window, not a dead action, stopped
    // the first one.
    costanti->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(fixture.form->Edit1->text(), std::string("1.1"));
}

void AccessibleNamesTest::errorBoxIsANotificationCarryingItsMessage()
{
    const QString message = QStringLiteral(" non va bene,scegli A fra 1 e 1.5, esclusi ");
    fixture.key(Qt::Key_Return); // "grafico" right after start: A is rejected

    QAccessibleInterface* const alert = accessible(fixture.control("Edit8"));
    QCOMPARE(alert->role(), QAccessible::Notification);
    // The box starts hidden, so this shows that the rejection brought it up.
    QVERIFY(!alert->state().invisible);
    QCOMPARE(alert->text(QAccessible::Name), QStringLiteral("messaggio di errore"));
    QCOMPARE(alert->text(QAccessible::Description), message);
    QAccessibleTextInterface* const text = alert->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), message);
    // The end offset is exclusive and the message's leading space counts as offset 0: offsets 5, 6
    // and 7 hold "v", "a" and a space.
    QCOMPARE(text->text(5, 8), QStringLiteral("va "));

    // A screen reader reads what the user selected in it.
    QCOMPARE(text->selectionCount(), 0);
    // setSelection takes a start and a length, while the accessibility interface reports a start
    // and an exclusive end: 5 and 3 here become 5 and 8 below.
    fixture.lineEdit(fixture.form->Edit8)->setSelection(5, 3);
    QCOMPARE(text->selectionCount(), 1);
    // Neither -1 is a valid offset, so a call that left them untouched would fail the comparison.
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(5, 8));
    // Neither the appearance of the error nor the selection in it may take the focus from the
    // button.
    QCOMPARE(QApplication::focusWidget(), fixture.control("Button1"));
}

QTEST_MAIN(AccessibleNamesTest)
#include "tst_accessible_names.moc"
