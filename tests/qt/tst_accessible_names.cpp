// What a screen reader calls each control of the main window, read back
// through Qt's accessibility interfaces, before and after the user types.
#include "main_window_fixture.h"

#include <QAccessible>

#include <span>

namespace {

QString accessibleName(QWidget* control)
{
    QAccessibleInterface* const interface = QAccessible::queryAccessibleInterface(control);
    return interface ? interface->text(QAccessible::Name) : QString();
}

} // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(fixture.open()); }
    void cleanup() { fixture.close(); }

    void everyControlIsNamedInItalian_data();
    void everyControlIsNamedInItalian();
    void boxesKeepTheirNamesWhenTypedOver_data();
    void boxesKeepTheirNamesWhenTypedOver();

private:
    MainWindowFixture fixture;
};

namespace {

struct NamedControl {
    const char* control;
    const char* name;
};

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

void AccessibleNamesTest::boxesKeepTheirNamesWhenTypedOver_data()
{
    addColumns();
    addRows(boxes);
}

void AccessibleNamesTest::boxesKeepTheirNamesWhenTypedOver()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    auto* box = static_cast<QLineEdit*>(fixture.control(control));
    box->show(); // the error and coordinate boxes start hidden
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("0.5"));

    QCOMPARE(box->text(), QStringLiteral("0.5"));
    QCOMPARE(accessibleName(box), name);
}

QTEST_MAIN(AccessibleNamesTest)
#include "tst_accessible_names.moc"
