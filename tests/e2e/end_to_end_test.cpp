// The real program in a real X server, driven as a user drives it: keys and
// clicks through xdotool, screenshots read back pixel by pixel.
#include "expected_picture.h"
#include "fake_window.h"
#include "simulation.h"
#include "x_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iomanip>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr Rgb black{0, 0, 0}, white{255, 255, 255}, red{255, 0, 0};
constexpr int scrollBarAllowance = 20; // pixels at the right and bottom edges a bar may cover

// A control's place in the stored layout, in layout units.
struct LayoutRect {
    int left, top, width, height;
};
constexpr LayoutRect image1{152, 24, 345, 313}, button1{48, 320, 57, 25}, edit1{80, 72, 65, 24},
    edit8{160, 24, 337, 24}, panel1{24, 40, 105, 17}, panel2{16, 208, 121, 17}, panel3{16, 264, 121, 17};

// The layout's scaling: layout units times measured / 16, halves away from zero.
int scaled(int units, int measured)
{
    const int product = units * measured;
    return product >= 0 ? (2 * product + 16) / 32 : -((-2 * product + 16) / 32);
}

// The program under test, as a command line: the one place that names it.
// That is the one built beside this test, or the words of LEPRAVO_PROGRAM,
// such as an installed lepravo, another CPU's build behind its emulator or
// the Windows build behind Wine. The words are split at blanks; a word in
// double quotes may hold blanks, as a path into "Program Files" does. The
// expected pictures still come from this build's model, so both programs
// must draw the same pixels.
std::vector<std::string> programCommand()
{
    const char* given = std::getenv("LEPRAVO_PROGRAM");
    if (!given || !*given)
        return {LEPRAVO_BINARY};
    std::istringstream words(given);
    std::vector<std::string> command;
    for (std::string word; words >> std::quoted(word);)
        command.push_back(word);
    return command;
}

// The layout scale (the text height the program scaled its layout to) that
// puts the vertical axis of a plot where this screenshot shows it; 0 if none.
// The axis is the longest run of black in any column.
int layoutScaleOf(const Screenshot& shot)
{
    int axisX = -1, axisTop = -1, longest = 0;
    for (int x = 0; x < shot.width; ++x)
        for (int y = 0, run = 0; y < shot.height; ++y) {
            run = shot.at(x, y) == black ? run + 1 : 0;
            if (run > longest)
                longest = run, axisX = x, axisTop = y - run + 1;
        }
    for (int m = 6; m <= 48; ++m)
        if (scaled(image1.left, m) + 10 == axisX && scaled(image1.top, m) + 10 == axisTop)
            return m;
    return 0;
}

// The real program on the suite's display, until this object ends; the next
// one then finds no window of it left.
class RunningProgram {
public:
    explicit RunningProgram(const XSession& x)
        : session(x), process(std::make_unique<ChildProcess>(programCommand(), x.display()))
    {
        if (session.waitForWindows("lepravo", 1, 30s))
            window = session.windowsTitled("lepravo").front();
        else
            failure = "the window titled lepravo never appeared; the program " +
                      std::string(process->running() ? "still runs" : "has ended") + "; windows on " +
                      session.display() + ": " + session.run("xdotool search --onlyvisible --name .");
    }
    ~RunningProgram()
    {
        process.reset();
        session.waitForWindows("lepravo", 0, 10s);
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    int waitForExit(std::chrono::milliseconds timeout) { return process->waitForExit(timeout); }

    std::string window;  // X id of its main window; empty when it never appeared
    std::string failure; // why it did not, for the test's message

private:
    const XSession& session;
    std::unique_ptr<ChildProcess> process;
};

// Keyboard only: Tab into each box, type the preset values, Tab back round to
// "grafico" and press Enter.
void typePresetsAndPressEnter(const XSession& session, const std::string& window)
{
    for (const std::string& text : presetTexts) {
        session.key(window, "Tab");
        session.type(window, text);
    }
    session.key(window, "Tab Return");
}

// Each case starts the program afresh; the X server and the layout scale are
// shared by all of them.
class EndToEnd : public testing::Test {
protected:
    static inline std::unique_ptr<XSession> session;
    static inline int measured = 0; // text height the program scales its layout to on this server
    static inline std::string calibrationFailure;

    // Finds the layout scale once, from where a keyboard-drawn plot puts its axes.
    // What goes wrong here fails every test: GoogleTest would only skip them.
    static void SetUpTestSuite()
    {
        try {
            calibrate();
        } catch (const std::exception& error) {
            calibrationFailure = error.what();
        }
    }
    static void calibrate()
    {
        std::filesystem::create_directories(LEPRAVO_ARTIFACTS);
        session = std::make_unique<XSession>();
        const RunningProgram calibration(*session);
        if (calibration.window.empty()) {
            calibrationFailure = calibration.failure;
            return;
        }
        typePresetsAndPressEnter(*session, calibration.window);
        const Screenshot shot = session->screenshot(calibration.window);
        measured = layoutScaleOf(shot);
        if (measured == 0) {
            calibrationFailure = "no layout scale puts the vertical axis where the calibration plot shows it";
            shot.savePng(std::string(LEPRAVO_ARTIFACTS) + "/calibration.png");
        }
    }
    static void TearDownTestSuite() { session.reset(); }

    void SetUp() override
    {
        ASSERT_NE(measured, 0) << calibrationFailure;
        program.emplace(*session);
        window = program->window;
        ASSERT_FALSE(window.empty()) << program->failure;
    }

    // The screenshots of a failing test stay behind as artefacts.
    void TearDown() override
    {
        if (HasFailure()) {
            const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
            for (const auto& [step, shot] : shots)
                shot.savePng(std::string(LEPRAVO_ARTIFACTS) + "/" + test + "-" + step + ".png");
        }
    }

    static Point centre(const LayoutRect& r)
    {
        return {(scaled(r.left, measured) + scaled(r.left + r.width, measured)) / 2,
                (scaled(r.top, measured) + scaled(r.top + r.height, measured)) / 2};
    }
    static Point plotOrigin() { return {scaled(image1.left, measured), scaled(image1.top, measured)}; }
    static int plotWidth() { return scaled(1000, measured); }
    static int plotHeight() { return scaled(500 - 192, measured) - scaled(-192, measured); }

    void click(const LayoutRect& r) const
    {
        const Point p = centre(r);
        session->click(window, p.x, p.y);
    }
    void pressGrafico() const { click(button1); }
    // The three preset panels, then "grafico".
    void drawPresets() const
    {
        for (const LayoutRect& panel : {panel1, panel2, panel3})
            click(panel);
        pressGrafico();
    }
    void typeIntoEdit1(const std::string& text) const
    {
        click(edit1);
        // Selects the whole text in any edit box; the classic Windows one
        // has no Ctrl+A.
        session->key(window, "Home shift+End");
        session->type(window, text);
    }

    Screenshot shoot(const std::string& step)
    {
        shots.emplace_back(step, session->screenshot(window));
        return shots.back().second;
    }

    // Every visible pixel of the plot area is black where the expected picture
    // is black and white elsewhere.
    static void expectPlot(const Screenshot& shot, const PixelSet& expected)
    {
        const Point origin = plotOrigin();
        int mismatches = 0;
        std::string examples;
        for (int y = 0; y < plotHeight(); ++y)
            for (int x = 0; x < plotWidth(); ++x) {
                const int sx = origin.x + x, sy = origin.y + y;
                if (!shot.contains(sx, sy) || sx >= shot.width - scrollBarAllowance ||
                    sy >= shot.height - scrollBarAllowance)
                    continue;
                if (shot.at(sx, sy) != (expected.count({x, y}) ? black : white) && ++mismatches <= 5)
                    examples += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
            }
        EXPECT_EQ(mismatches, 0) << "plot pixels that differ, first ones:" << examples;
    }

    // The share of a control's scaled rectangle that is pure red.
    static double redShare(const Screenshot& shot, const LayoutRect& r)
    {
        int reds = 0, all = 0;
        for (int y = scaled(r.top, measured); y < scaled(r.top + r.height, measured); ++y)
            for (int x = scaled(r.left, measured); x < scaled(r.left + r.width, measured); ++x, ++all)
                reds += shot.contains(x, y) && shot.at(x, y) == red;
        return all ? double(reds) / all : 0.0;
    }

    // The axes and the preset trajectory, from the model's own plot points.
    static PixelSet presetPlot()
    {
        FakeWindow inputs;
        inputs.texts = presetTexts;
        const InputWindowAttachment attachment(inputs);
        arrotonda();
        return plotPicture({plotWidth(), plotHeight()}, iterationsInBounds() - 1);
    }

    std::optional<RunningProgram> program; // this test's own
    std::string window;                    // its main window
    std::vector<std::pair<std::string, Screenshot>> shots; // this test's, in order
};

TEST_F(EndToEnd, TypedPresetsDrawTheTrajectory)
{
    typePresetsAndPressEnter(*session, window);
    expectPlot(shoot("typed-presets"), presetPlot());
}

TEST_F(EndToEnd, PresetPanelsAndAClickOnGraficoDrawTheSame)
{
    typeIntoEdit1("1.3");
    drawPresets();
    expectPlot(shoot("preset-panels"), presetPlot());
}

TEST_F(EndToEnd, InvalidInputShowsTheRedBoxUntilMended)
{
    drawPresets();
    typeIntoEdit1("2");
    pressGrafico();
    const Screenshot rejected = shoot("invalid-a");
    EXPECT_GT(redShare(rejected, edit8), 0.5) << "the error box is not there";
    const Point origin = plotOrigin();
    EXPECT_NE(rejected.at(origin.x + 10, origin.y + 100), black) << "the vertical axis is still shown";
    EXPECT_NE(rejected.at(origin.x + 100, origin.y + 100), white) << "the plot area is still shown";

    click(panel1);
    pressGrafico();
    expectPlot(shoot("mended"), presetPlot());
}

TEST_F(EndToEnd, CoordinateLabelShowsWhileTheButtonIsHeld)
{
    drawPresets();
    const Point origin = plotOrigin();
    const Point press{origin.x + 80 + 10, origin.y + plotHeight() - 70 - 20}; // rabbits 80, foxes 70
    session->mouseDown(window, press.x, press.y);
    const Screenshot held = shoot("label-held");
    const PixelSet expected = presetPlot();
    int labelPixels = 0;
    for (int y = press.y; y < press.y + 10; ++y)
        for (int x = press.x; x < press.x + 40; ++x)
            labelPixels += held.at(x, y) == black && !expected.count({x - origin.x, y - origin.y});
    EXPECT_GT(labelPixels, 10) << "no label text next to the pointer";

    session->mouseUp();
    expectPlot(shoot("label-released"), expected);
}

TEST_F(EndToEnd, OverflowShowsTheFaultBoxAndTheWindowGoesOn)
{
    drawPresets();
    typeIntoEdit1("1e39");
    pressGrafico();
    ASSERT_TRUE(session->waitForWindows("lepravo", 2, 10s)) << "no message box titled lepravo";
    shoot("fault-box");
    session->run("xdotool key --clearmodifiers Return");
    ASSERT_TRUE(session->waitForWindows("lepravo", 1, 10s)) << "the message box did not close";

    click(panel1);
    pressGrafico();
    expectPlot(shoot("after-fault"), presetPlot());
}

// What the window managers and task bars that show a window's own icon read:
// images of a width, a height and that many ARGB pixels, one after another.
// A window manager may put a default icon of its own there (openbox does), so
// the largest image must show the red of the program's trajectory.
TEST_F(EndToEnd, WindowCarriesTheProgramsIcon)
{
    constexpr std::uint32_t trajectoryRed = 0xFFC0392B; // opaque, as data/lepravo.svg draws it
    const std::vector<std::uint32_t> icon = session->property32(window, "_NET_WM_ICON");
    std::size_t largest = 0;
    std::ptrdiff_t reds = 0;
    for (std::size_t start = 0; start + 2 <= icon.size();) {
        const std::size_t pixels = std::size_t{icon[start]} * icon[start + 1], end = start + 2 + pixels;
        ASSERT_LE(end, icon.size()) << "an image of the icon is cut short";
        const auto first = icon.begin() + static_cast<std::ptrdiff_t>(start + 2);
        if (pixels > largest)
            largest = pixels, reds = std::count(first, first + static_cast<std::ptrdiff_t>(pixels), trajectoryRed);
        start = end;
    }
    ASSERT_GT(largest, 0u) << "the window has no _NET_WM_ICON";
    EXPECT_GT(reds, 0) << "the largest image of the icon has no pixel of the trajectory's red";
}

// The stored size is the window's outer one: the window fits its client area
// to the frame the window manager puts around it once that frame is known,
// and only then, and keeps whatever size the user gives it afterwards. Wine,
// which names the window's class after the .exe, takes a window's frame from
// Windows' own metrics, not the window manager's.
TEST_F(EndToEnd, WindowOpensAtItsOuterSizeAndKeepsTheUsersSize)
{
    if (session->run("xprop -id " + window + " WM_CLASS").find(".exe\"") == std::string::npos) {
        const std::vector<std::uint32_t> frame = session->property32(window, "_NET_FRAME_EXTENTS");
        ASSERT_EQ(frame.size(), 4u) << "no frame extents from the window manager"; // left, right, top, bottom
        const WindowSize client = session->clientSize(window);
        EXPECT_EQ(client.width + static_cast<int>(frame[0] + frame[1]), 544);
        EXPECT_EQ(client.height + static_cast<int>(frame[2] + frame[3]), 472);
    }

    session->run("xdotool windowsize --sync " + window + " 600 400");
    session->run("xdotool windowmove --sync " + window + " 50 60");
    EXPECT_EQ(session->clientSize(window), (WindowSize{600, 400}));
}

TEST_F(EndToEnd, ClosingTheWindowEndsTheProgram)
{
    session->key(window, "alt+F4");
    EXPECT_EQ(program->waitForExit(10s), 0);
}

} // namespace
