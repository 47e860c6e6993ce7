// A seeded monkey: thousands of random user events on the real main window,
// with nasty texts, presets, "grafico" by key and by click, and every mouse
// button pressed and released in and around the plot. After every press of
// "grafico" the window must be in a legal state; the fault box is accepted as
// it appears.
#include "fault_box_watcher.h"
#include "main_window_fixture.h"

#include <QClipboard>
#include <QGuiApplication>

#include <array>
#include <cstdint>
#include <random>

namespace {

const QString messages[] = {
    " non va bene,scegli A fra 1 e 1.5, esclusi ",
    " non va bene,scegli B fra 0 e 1, esclusi ",
    " non va bene,scegli C fra 0.9 e 1, esclusi ",
    " non va bene,scegli F fra 0 e 0.01, esclusi ",
    " non va bene,scegli meno di 20000 iterazioni ",
};

QStringList nastyTexts()
{
    return {
        "", " ", "   ", QString(10000, '9'), "1e4000", "1e5000", "-1e-5000", "$FFFFFFFFF", "2147483648",
        "-2147483649", QString::fromUtf8("\xC3\xA8\xE2\x82\xAC"), QString::fromUtf8("1.1\xC2\xA0"),
        QStringLiteral("\t1"), QStringLiteral("1\x01"), QStringLiteral("\x7F"), "1,1", "1.1 ", "-5x",
        "1.1", "0.001", "0.99", "0.0002", "80", "70", "500",       // the presets
        "1.4999", "1.5", "1", "0.9", "0.01", "1e39", "-0",          // bounds and overflow
        "3e9", "-3e9", "1e30", "-1e30", "1e38", "2000", "-80", "0", // huge and negative populations
        "-5", "1", "19999", "20000", "50000", "2147483647", "$7FFFFFFF",
    };
}

// A right press on an edit box opens its context menu, which runs a loop of
// its own; this closes any such menu as soon as it is open, as a user would
// with Escape.
class PopupCloser {
public:
    PopupCloser()
    {
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [] {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        });
        poll.start();
    }

private:
    QTimer poll;
};

// What the model may leave the window showing.
struct WindowState {
    bool plotVisible;
    bool errorVisible;
    QString errorText;
    bool operator==(const WindowState&) const = default;
};

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(fixture.open()); }
    void cleanup() { fixture.close(); }
    void randomUseKeepsTheWindowLegal();

private:
    WindowState state() const
    {
        return {fixture.control("Image1")->isVisible(), fixture.control("Edit8")->isVisible(),
                fixture.lineEdit(fixture.form->Edit8)->text()};
    }
    static bool legal(const WindowState& s)
    {
        if (s.plotVisible == s.errorVisible)
            return false;
        return s.plotVisible || std::find(std::begin(messages), std::end(messages), s.errorText) != std::end(messages);
    }

    void pasteInto(int box, const QString& text);
    void mouseOnThePlot(std::mt19937& random);

    MainWindowFixture fixture;
};

void MonkeyTest::pasteInto(int box, const QString& text)
{
    EditBox* const input = fixture.input(box + 1);
    fixture.window().ensureWidgetVisible(widgetOf(*input)); // as a user scrolls to it
    fixture.click(input);
    QGuiApplication::clipboard()->setText(text);
    fixture.key(Qt::Key_A, Qt::ControlModifier);
    fixture.key(Qt::Key_V, Qt::ControlModifier);
}

// A press somewhere in or around the plot area and a release, possibly
// elsewhere, with a random button and shift state.
void MonkeyTest::mouseOnThePlot(std::mt19937& random)
{
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    const Qt::KeyboardModifiers shifts[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
                                            Qt::AltModifier, Qt::ShiftModifier | Qt::ControlModifier};
    const Qt::MouseButton button = buttons[random() % 3];
    const Qt::KeyboardModifiers shift = shifts[random() % 5];
    QWidget* const image = fixture.control("Image1");
    const QRect area = image->geometry().adjusted(-40, -40, 40, 40);
    auto somewhere = [&] {
        std::uniform_int_distribution<int> x(area.left(), area.right()), y(area.top(), area.bottom());
        return image->parentWidget()->mapTo(&fixture.window(), QPoint(x(random), y(random)));
    };
    QTest::mousePress(fixture.windowHandle(), button, shift, somewhere());
    QTest::mouseRelease(fixture.windowHandle(), button, shift, somewhere());
}

void MonkeyTest::randomUseKeepsTheWindowLegal()
{
    const unsigned seed = qEnvironmentVariableIsSet("LEPRAVO_MONKEY_SEED")
                              ? static_cast<unsigned>(qEnvironmentVariableIntValue("LEPRAVO_MONKEY_SEED"))
                              : 20261215u;
    const int events = qEnvironmentVariableIsSet("LEPRAVO_MONKEY_EVENTS")
                           ? qEnvironmentVariableIntValue("LEPRAVO_MONKEY_EVENTS")
                           : 5000;
    qInfo("monkey: seed %u, %d events", seed, events);
    std::mt19937 random(seed);
    const QStringList corpus = nastyTexts();
    FaultBoxWatcher watcher;
    PopupCloser popups;
    const ClickablePanel* const panels[] = {fixture.form->Panel1, fixture.form->Panel2, fixture.form->Panel3};

    int presses = 0;
    for (int event = 0; event < events; ++event) {
        const WindowState before = state();
        const std::size_t faultsBefore = watcher.boxes.size();
        bool grafico = false; // this event presses the button
        switch (random() % 8) {
        case 0:
        case 1:
            pasteInto(static_cast<int>(random() % 7), corpus[static_cast<qsizetype>(random() % static_cast<std::uint32_t>(corpus.size()))]);
            break;
        case 2:
            fixture.click(panels[random() % 3]);
            break;
        case 3:
            fixture.window().ensureWidgetVisible(fixture.control("Button1"));
            fixture.grafico();
            grafico = true;
            break;
        case 4:
            fixture.control("Button1")->setFocus();
            fixture.key(random() % 2 ? Qt::Key_Return : Qt::Key_Space);
            grafico = true;
            break;
        case 5:
            mouseOnThePlot(random);
            break;
        case 6:
            fixture.key(Qt::Key_Tab, random() % 2 ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        case 7:
            grafico = QApplication::focusWidget() == fixture.control("Button1");
            fixture.key(Qt::Key_Return);
            break;
        }
        if (!grafico)
            continue;
        ++presses;
        const WindowState after = state();
        const bool faulted = watcher.boxes.size() > faultsBefore;
        if (!legal(after) && !(faulted && after == before))
            QFAIL(qPrintable(QStringLiteral("illegal state after event %1: plot %2, error %3 \"%4\"")
                                 .arg(event)
                                 .arg(after.plotVisible)
                                 .arg(after.errorVisible)
                                 .arg(after.errorText)));
    }
    qInfo("monkey: %d events survived, %d presses of grafico checked, %zu fault boxes accepted", events, presses,
          watcher.boxes.size());
}

QTEST_MAIN(MonkeyTest)
#include "tst_monkey.moc"
