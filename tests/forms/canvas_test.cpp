// The canvas: its pixels, read directly, and the repaints it asks its host for.
#include "canvas.h"
#include "canvas_ink.h"
#include "fake_front_end.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<std::uint32_t> copyOf(const Canvas& canvas)
{
    const Size size = canvas.size();
    return {canvas.pixels(), canvas.pixels() + size.width * size.height};
}

class CanvasTest : public testing::Test {
protected:
    FakeImage host;
    Canvas canvas{host, {120, 80}};
};

} // namespace

TEST_F(CanvasTest, StartsWhiteWithABlackPenAndAsksToShowAllOfIt)
{
    EXPECT_EQ(canvas.size(), (Size{120, 80}));
    EXPECT_EQ(ink(canvas), 0);
    EXPECT_EQ(canvas.pixels()[0], 0xFFFFFFFFu);
    EXPECT_EQ(canvas.penColor(), clBlack);
    EXPECT_EQ(host.repaints, (std::vector<Rect>{{0, 0, 120, 80}}));
}

TEST_F(CanvasTest, LineLeavesItsEndPixelAndUsesThePenColour)
{
    canvas.moveTo(5, 7);
    canvas.lineTo(15, 7);
    canvas.setPenColor(clRed);
    canvas.lineTo(15, 17); // from where the last line ended

    EXPECT_EQ(canvas.pixel(5, 7), clBlack);
    EXPECT_EQ(canvas.pixel(14, 7), clBlack);
    EXPECT_EQ(canvas.pixel(15, 7), clRed); // the first line's end is the second's start
    EXPECT_EQ(canvas.pixel(15, 16), clRed);
    EXPECT_EQ(canvas.pixel(15, 17), clWhite);
    EXPECT_EQ(canvas.pixels()[7 * 120 + 5], 0xFF000000u);
    EXPECT_EQ(canvas.pixels()[7 * 120 + 15], 0xFFFF0000u);
    EXPECT_EQ(ink(canvas), 10 + 10);
}

TEST_F(CanvasTest, DrawingOutsideIsClipped)
{
    canvas.moveTo(-50, 40);
    canvas.lineTo(500, 40);
    canvas.moveTo(60, -2000000000);
    canvas.lineTo(60, 2000000000);
    canvas.textOut(-30, -5, "888888");
    canvas.textOut(110, 75, "888888");

    EXPECT_EQ(inkWithin(canvas, {0, 40, 120, 1}), 120);
    EXPECT_EQ(inkWithin(canvas, {60, 0, 1, 80}), 80);
    EXPECT_EQ(host.repaints.back(), (Rect{0, 0, 120, 80}));
}

TEST_F(CanvasTest, TextIsTheHostsGlyphsOnWhiteCells)
{
    fill(canvas, clRed);
    canvas.textOut(20, 30, "8 8");

    EXPECT_EQ(canvas.pixel(20, 30), clWhite);
    EXPECT_EQ(canvas.pixel(19, 30), clRed);
    EXPECT_EQ(canvas.pixel(20 + 3, 30 + 5), clBlack); // the first glyph's ink
    EXPECT_EQ(canvas.pixel(26 + 3, 30 + 5), clWhite); // the space has none
    EXPECT_EQ(canvas.pixel(38, 40), clRed);           // past the third cell
}

// A host whose glyphs reach beyond their cells: what it says it changed is
// what the canvas asks it to repaint, cut to the surface.
TEST_F(CanvasTest, TextRepaintsWhatTheHostChangedWithinTheSurface)
{
    struct Overhanging : FakeImage {
        Rect drawText(std::uint32_t* pixels, Size size, Point at, const std::string& text) override
        {
            const Rect cells = FakeImage::drawText(pixels, size, at, text);
            return {cells.left - 2, cells.top - 3, cells.width + 4, cells.height + 3};
        }
    } overhanging;
    Canvas surface(overhanging, {120, 80});
    surface.markPainted();

    surface.textOut(40, 30, "12");
    EXPECT_EQ(overhanging.repaints.back(), (Rect{38, 27, 16, 13}));
    surface.markPainted();
    surface.textOut(0, 0, "12");
    EXPECT_EQ(overhanging.repaints.back(), (Rect{0, 0, 14, 10}));
}

TEST_F(CanvasTest, FollowsANewSizeKeepingTheTopLeftAndShowsAllOfIt)
{
    canvas.moveTo(0, 79);
    canvas.lineTo(120, -41); // the diagonal from the bottom-left corner to the top-right one
    canvas.markPainted();

    canvas.resize({200, 150});
    EXPECT_EQ(canvas.size(), (Size{200, 150}));
    EXPECT_EQ(ink(canvas), 80);
    EXPECT_EQ(canvas.pixel(0, 79), clBlack);
    EXPECT_EQ(canvas.pixel(79, 0), clBlack);
    EXPECT_EQ(host.repaints.back(), (Rect{0, 0, 200, 150}));

    canvas.markPainted();
    canvas.resize({40, 150});
    EXPECT_EQ(canvas.size(), (Size{40, 150}));
    EXPECT_EQ(ink(canvas), 40);
    EXPECT_EQ(host.repaints.back(), (Rect{0, 0, 40, 150}));
}

TEST_F(CanvasTest, RepaintRequestsGrowOneRectangleUntilPainted)
{
    canvas.markPainted();
    host.repaints.clear();

    canvas.moveTo(10, 10);
    canvas.lineTo(30, 20);
    canvas.moveTo(12, 12);
    canvas.lineTo(20, 15); // inside the first request: no new one
    canvas.moveTo(100, 70);
    canvas.lineTo(90, 60);
    EXPECT_EQ(host.repaints, (std::vector<Rect>{{10, 10, 21, 11}, {10, 10, 91, 61}}));

    canvas.markPainted();
    canvas.moveTo(12, 12);
    canvas.lineTo(20, 15);
    EXPECT_EQ(host.repaints.back(), (Rect{12, 12, 9, 4}));
}

// Each partial drawing over a black picture: every changed pixel lies in what
// was asked for.
TEST_F(CanvasTest, RepaintCoversEveryChangedPixel)
{
    for (const auto& [name, draw] : partialDrawings) {
        fill(canvas, clBlack);
        canvas.markPainted();
        host.repaints.clear();
        const std::vector<std::uint32_t> before = copyOf(canvas);

        canvas.setPenColor(clRed);
        draw(canvas);

        ASSERT_FALSE(host.repaints.empty()) << name;
        const Rect asked = host.repaints.back();
        int changed = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 120; ++x)
                if (before[static_cast<std::size_t>(y * 120 + x)] != canvas.pixels()[y * 120 + x]) {
                    ++changed;
                    EXPECT_TRUE(asked.contains({x, y})) << name << ": (" << x << ", " << y << ")";
                }
        EXPECT_GT(changed, 0) << name;
    }
}
