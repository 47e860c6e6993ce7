// The window's face as the page's program measures it and writes labels in
// it, from the very file the page embeds.
#include "web_face.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

namespace {

const Face& liberationSansNarrow()
{
    static const Face face = [] {
        std::ifstream file(LEPRAVO_WEB_FACE, std::ios::binary);
        return Face(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {}));
    }();
    return face;
}

constexpr std::uint32_t white = 0xFFFFFFFF, black = 0xFF000000, grey = 0xFF808080;

// A grey surface to write on, so that every pixel a text leaves alone shows.
struct Surface {
    explicit Surface(Size s) : size(s), pixels(static_cast<std::size_t>(s.width * s.height), grey) {}
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * size.width + x)]; }
    Rect write(Point at, const std::string& text, int pixelSize = 11)
    {
        return liberationSansNarrow().drawText(pixels.data(), size, at, text, pixelSize);
    }
    // The pixels of `area` that are `colour`.
    int count(std::uint32_t colour, const Rect& area) const
    {
        int n = 0;
        for (int y = area.top; y < area.bottom(); ++y)
            for (int x = area.left; x < area.right(); ++x)
                n += at(x, y) == colour;
        return n;
    }
    Size size;
    std::vector<std::uint32_t> pixels;
};

} // namespace

// The layout scales by this height, so it must be Qt's on Linux for the
// same face and size, or the page's window would not be the desktop's.
TEST(Face, LineIsAsHighAsQtMeasuresIt)
{
    struct Row {
        int pixelSize, qtHeight; // QFontMetrics::height() of Qt 6.4 on Debian 12
    };
    const Row rows[] = {
        {5, 6},   {6, 7},   {7, 7},   {8, 9},   {10, 11}, {11, 12}, {12, 14}, {13, 15},
        {16, 18}, {19, 22}, {20, 22}, {32, 37}, {33, 37}, {45, 50}, {60, 68},
    };
    for (const Row row : rows)
        EXPECT_EQ(liberationSansNarrow().lineHeight(row.pixelSize), row.qtHeight) << row.pixelSize << " px";
}

TEST(Face, TextIsBlackGlyphsOnWhiteCells)
{
    Surface surface({80, 30});
    const Rect changed = surface.write({5, 5}, "-174  80");
    const Rect cells{5, 5, liberationSansNarrow().textWidth("-174  80", 11), liberationSansNarrow().lineHeight(11)};
    EXPECT_TRUE(changed.covers(cells));
    EXPECT_EQ(surface.count(black, cells) + surface.count(white, cells), cells.width * cells.height)
        << "every pixel of the cells is black or white, never a shade";
    EXPECT_GT(surface.count(black, changed), 40) << "seven glyphs leave ink";
    EXPECT_EQ(surface.count(grey, {0, 0, 80, 30}) - surface.count(grey, changed), 80 * 30 - changed.width * changed.height)
        << "nothing outside what it says it changed";
}

// Spaces have no ink: their cells alone, side by side.
TEST(Face, SpacesAreWhiteCellsAsWideAsTheirAdvances)
{
    const Face& face = liberationSansNarrow();
    const int space = face.textWidth(" ", 13);
    EXPECT_GT(space, 1);
    EXPECT_EQ(face.textWidth(std::string(36, ' '), 13), 36 * space);
    Surface surface({200, 30});
    EXPECT_EQ(surface.write({3, 4}, std::string(5, ' '), 13), (Rect{3, 4, 5 * space, face.lineHeight(13)}));
    EXPECT_EQ(surface.count(white, {0, 0, 200, 30}), 5 * space * face.lineHeight(13));
}

TEST(Face, DigitsAreEachTheirOwnShape)
{
    std::set<std::vector<std::uint32_t>> shapes;
    for (const char digit : std::string("0123456789")) {
        Surface surface({20, 20});
        surface.write({2, 2}, std::string(1, digit));
        EXPECT_GT(surface.count(black, {0, 0, 20, 20}), 5) << digit;
        shapes.insert(surface.pixels);
    }
    EXPECT_EQ(shapes.size(), 10u);
}

// An underscore reaches below the line and past its cell on both sides: a
// repaint of the cells alone would leave its ink off the screen.
TEST(Face, InkBeyondTheCellsIsPartOfTheChange)
{
    for (const std::string text : {"_", "j", "|"}) {
        Surface surface({40, 40});
        const Rect changed = surface.write({15, 10}, text);
        const Rect cells{15, 10, liberationSansNarrow().textWidth(text, 11), liberationSansNarrow().lineHeight(11)};
        EXPECT_GT(surface.count(black, {0, 0, 40, 40}) - surface.count(black, cells), 0) << text << ": ink outside its cells";
        EXPECT_EQ(surface.count(black, changed), surface.count(black, {0, 0, 40, 40})) << text;
    }
}

// The read-out's release writes rows of spaces where the label was.
TEST(Face, SpacesWrittenOverALabelLeaveNothingOfIt)
{
    Surface surface({120, 30});
    const Rect label = surface.write({10, 8}, "165  156");
    surface.write({0, 8}, std::string(36, ' '));
    EXPECT_EQ(surface.count(black, {0, 0, 120, 30}), 0);
    EXPECT_EQ(surface.count(white, label), label.width * label.height);
}

TEST(Face, TextAtAndBeyondTheEdgesIsCut)
{
    for (const Point at : {Point{-7, -5}, Point{70, 22}, Point{-500, 3}}) {
        Surface surface({80, 30});
        const Rect inside = surface.write(at, "-2147483648").intersected({0, 0, 80, 30});
        EXPECT_EQ(surface.count(grey, {0, 0, 80, 30}) - surface.count(grey, inside), 80 * 30 - inside.width * inside.height)
            << at.x << ", " << at.y;
    }
}

TEST(Face, AnUnreadableFileMeasuresNothingAndWritesNothing)
{
    const Face broken(std::vector<std::uint8_t>{'n', 'o', 't', ' ', 'a', ' ', 'f', 'a', 'c', 'e'});
    EXPECT_EQ(broken.lineHeight(13), 0);
    Surface surface({20, 20});
    EXPECT_TRUE(broken.drawText(surface.pixels.data(), surface.size, {1, 1}, "80", 11).isEmpty());
    EXPECT_EQ(surface.count(grey, {0, 0, 20, 20}), 400);
}
