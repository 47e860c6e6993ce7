// Every caption, initial text, preset text and error message of the main
// window is whole inside its control, frame and bevel intact, on screens of
// 96, 120 and 144 pixels per inch: the layout scales with the text's height,
// so only a face of the right widths keeps the texts inside.
#include "main_window_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

namespace {

const int densities[] = {96, 120, 144};

// The width the text of a line edit may take and still show from its first
// character: QLineEdit paints its text in the style's contents rectangle less
// a margin of 2 on either side, and scrolls it once its width plus one pixel
// and the cursor's exceed that.
int lineEditTextRoom(const QLineEdit& box)
{
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.rect();
    option.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box);
    option.state |= QStyle::State_Sunken;
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    constexpr int margin = 2, caretAndSpare = 2;
    return contents.marginsRemoved(box.textMargins()).width() - 2 * margin - caretAndSpare;
}

// The rectangle inside a button's bevel, where its caption goes.
QRect buttonContents(const QPushButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = button.rect();
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
}

// The pixels of a panel or button that its caption changes, as it is painted now.
int captionInk(QWidget& control)
{
    const QVariant caption = control.property("text");
    const QImage with = control.grab().toImage();
    control.setProperty("text", QString());
    const QImage without = control.grab().toImage();
    control.setProperty("text", caption);
    int ink = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            ink += with.pixel(x, y) != without.pixel(x, y) ? 1 : 0;
    return ink;
}

// What a failing row prints: "'conigli' takes 33 of 25 pixels".
QByteArray widthReport(const QString& text, int width, int room)
{
    return QStringLiteral("'%1' takes %2 of %3 pixels").arg(text).arg(width).arg(room).toUtf8();
}

} // namespace

class TextsFitTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(fixture.open()); }
    void cleanup() { fixture.close(); }

    void windowFaceIsInstalled();
    void captionsStayInsideTheirBevels_data();
    void captionsStayInsideTheirBevels();
    void boxTextsShowFromTheirFirstCharacter_data();
    void boxTextsShowFromTheirFirstCharacter();
    void errorMessagesShowFromTheirFirstCharacter_data();
    void errorMessagesShowFromTheirFirstCharacter();

private:
    // Fits the fresh window to the row's density, as on a screen of it.
    void scaleToRowDensity()
    {
        QFETCH(int, density);
        fixture.form->scaleToDensity(density);
    }
    static void verifyShowsWhole(const QLineEdit& box);

    MainWindowFixture fixture;
};

void TextsFitTest::verifyShowsWhole(const QLineEdit& box)
{
    const int width = box.fontMetrics().horizontalAdvance(box.text());
    QVERIFY2(width <= lineEditTextRoom(box), widthReport(box.text(), width, lineEditTextRoom(box)));
}

void TextsFitTest::windowFaceIsInstalled()
{
    // Without it Qt falls back to a wider sans, and the rows below measure that.
    QCOMPARE(QFontInfo(fixture.window().font()).family(), QStringLiteral("Liberation Sans Narrow"));
}

void TextsFitTest::captionsStayInsideTheirBevels_data()
{
    QTest::addColumn<int>("density");
    QTest::addColumn<QString>("control");
    for (const int density : densities)
        for (const char* control : {"Panel1", "Panel2", "Panel3", "Button1"})
            QTest::addRow("%s at %d ppi", control, density) << density << control;
}

void TextsFitTest::captionsStayInsideTheirBevels()
{
    scaleToRowDensity();
    QFETCH(QString, control);
    QWidget& widget = *fixture.control(control);
    const QString caption = widget.property("text").toString();
    const auto* panel = qobject_cast<const QLabel*>(&widget);
    const QRect inside = panel ? panel->contentsRect() : buttonContents(static_cast<const QPushButton&>(widget));
    const int width = widget.fontMetrics().horizontalAdvance(caption);
    QVERIFY2(width <= inside.width(), widthReport(caption, width, inside.width()));

    // A control clips its caption to the inside of its bevel. Grown by an even
    // amount each way, it shows the same caption whole, moved by whole pixels:
    // as much ink as here means none was cut off here.
    const int shown = captionInk(widget);
    widget.resize(widget.size() + QSize(40, 40));
    QCOMPARE(shown, captionInk(widget));
}

void TextsFitTest::boxTextsShowFromTheirFirstCharacter_data()
{
    QTest::addColumn<int>("density");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");

    struct Row {
        const char* control;
        const char* text;
    };
    const Row rows[] = {
        // initial texts
        {"Edit1", "A"}, {"Edit2", "B"}, {"Edit3", "C"}, {"Edit4", "F"}, {"Edit5", "conigli"},
        {"Edit6", "volpi"}, {"Edit7", "iterazioni"}, {"Edit8", "Errore"}, {"Edit9", "coordinate"},
        // presets
        {"Edit1", "1.1"}, {"Edit2", "0.001"}, {"Edit3", "0.99"}, {"Edit4", "0.0002"}, {"Edit5", "80"},
        {"Edit6", "70"}, {"Edit7", "500"},
    };
    for (const int density : densities)
        for (const Row& row : rows)
            QTest::addRow("%s '%s' at %d ppi", row.control, row.text, density) << density << row.control << row.text;
}

void TextsFitTest::boxTextsShowFromTheirFirstCharacter()
{
    scaleToRowDensity();
    QFETCH(QString, control);
    QFETCH(QString, text);
    auto& box = static_cast<QLineEdit&>(*fixture.control(control));
    box.setText(text);
    verifyShowsWhole(box);
}

void TextsFitTest::errorMessagesShowFromTheirFirstCharacter_data()
{
    QTest::addColumn<int>("density");
    QTest::addColumn<int>("box");      // the input box that is rejected, Edit1..Edit7
    QTest::addColumn<QString>("input"); // out of its range
    const std::pair<int, const char*> rejected[] = {{1, "2"}, {2, "1"}, {3, "1"}, {4, "1"}, {7, "20000"}};
    for (const int density : densities)
        for (const auto& [box, input] : rejected)
            QTest::addRow("Edit%d '%s' at %d ppi", box, input, density) << density << box << input;
}

void TextsFitTest::errorMessagesShowFromTheirFirstCharacter()
{
    scaleToRowDensity();
    QFETCH(int, box);
    QFETCH(QString, input);
    QStringList inputs{"1.1", "0.001", "0.99", "0.0002", "80", "70", "500"};
    inputs[box - 1] = input;
    fixture.type(inputs);
    fixture.grafico();

    const QLineEdit& errorBox = *fixture.lineEdit(fixture.form->Edit8);
    QVERIFY(errorBox.isVisible());
    verifyShowsWhole(errorBox);
}

QTEST_MAIN(TextsFitTest)
#include "tst_texts_fit.moc"
