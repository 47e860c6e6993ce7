// The canvas on the Win32 front end: text in GDI's glyphs, and what the
// window shows of the canvas, read back from its own pixels.
#include "win32_test_support.h"

#include "canvas_ink.h"
#include "image_control.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class CanvasTest : public testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<TestWindow>();
        image = window->add<ImageControl>(Rect{10, 10, 120, 80});
        ASSERT_TRUE(open(window->handle()));
    }

    HWND area() const { return handleOf(*image); }
    std::vector<std::uint32_t> onScreen() const { return shownPixels(area()); }
    std::vector<std::uint32_t> picture() const { return colourOf(image->canvas()); }

    std::unique_ptr<TestWindow> window;
    ImageControl* image = nullptr;
};

TEST_F(CanvasTest, TextSitsOnWhiteCellsThatSpacesAlsoPaint)
{
    Canvas& canvas = image->canvas();
    fill(canvas, clBlack);
    ASSERT_EQ(ink(canvas), 120 * 80);

    canvas.textOut(20, 30, "    ");
    // The blanks are a white box from their top-left corner, nothing outside it.
    EXPECT_EQ(canvas.pixel(20, 30), clWhite);
    EXPECT_EQ(canvas.pixel(19, 30), clBlack);
    EXPECT_EQ(canvas.pixel(20, 29), clBlack);
    int width = 0, height = 0;
    while (canvas.pixel(20 + width, 30) == clWhite)
        ++width;
    while (canvas.pixel(20, 30 + height) == clWhite)
        ++height;
    // Four spaces of the 8-point face at 96 pixels per inch, one line of it.
    EXPECT_GT(width, 4);
    EXPECT_EQ(height, 13);
    EXPECT_EQ(inkWithin(canvas, {20, 30, width, height}), 0);
    EXPECT_EQ(ink(canvas), 120 * 80 - width * height);

    // Text over its own white box: some ink, all of it within the box.
    canvas.textOut(20, 30, "80");
    EXPECT_GT(inkWithin(canvas, {20, 30, width, height}), 0);
    EXPECT_EQ(ink(canvas), 120 * 80 - width * height + inkWithin(canvas, {20, 30, width, height}));
}

TEST_F(CanvasTest, TextKeepsEveryPixelOpaque)
{
    Canvas& canvas = image->canvas();
    canvas.textOut(5, 5, "80  70");
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x)
            ASSERT_EQ(canvas.pixels()[y * 120 + x] >> 24, 0xFFu) << x << "," << y;
}

TEST_F(CanvasTest, TextOutsideTheSurfaceIsClipped)
{
    Canvas& canvas = image->canvas();
    canvas.textOut(-30, -5, "888888");
    canvas.textOut(110, 75, "888888");

    EXPECT_EQ(canvas.size(), (Size{120, 80}));
    EXPECT_GT(inkWithin(canvas, {0, 0, 20, 10}), 0);
    EXPECT_GT(inkWithin(canvas, {110, 75, 10, 5}), 0);
    EXPECT_EQ(inkWithin(canvas, {20, 10, 90, 65}), 0);
}

// Drawing only asks for a repaint: the window shows the new picture once
// the handler has returned to the message loop, never half of it.
TEST_F(CanvasTest, ScreenShowsThePictureOnlyAfterTheHandler)
{
    Canvas& canvas = image->canvas();
    settle();
    const std::vector<std::uint32_t> before = onScreen();
    ASSERT_TRUE(samePicture(before, picture(), 120));

    for (int y = 0; y < 20; ++y) {
        canvas.moveTo(0, y);
        canvas.lineTo(100, y);
    }
    canvas.textOut(0, 30, "text");
    EXPECT_TRUE(samePicture(onScreen(), before, 120));

    settle();
    EXPECT_TRUE(samePicture(onScreen(), picture(), 120));
    EXPECT_EQ(shownPixel(area(), {50, 10}), 0u);
}

class ChangedPart : public CanvasTest, public testing::WithParamInterface<std::size_t> {};

TEST_P(ChangedPart, ScreenShowsEachChangeWhereItWasDrawn)
{
    Canvas& canvas = image->canvas();
    fill(canvas, clBlack);
    settle();
    ASSERT_TRUE(samePicture(onScreen(), picture(), 120));

    canvas.setPenColor(clRed);
    partialDrawings[GetParam()].second(canvas);
    settle();
    EXPECT_TRUE(samePicture(onScreen(), picture(), 120));
}
INSTANTIATE_TEST_SUITE_P(Canvas, ChangedPart, testing::Range<std::size_t>(0, std::size(partialDrawings)),
                         [](const testing::TestParamInfo<std::size_t>& row) {
                             std::string name = partialDrawings[row.param].first;
                             std::erase(name, ' ');
                             return name;
                         });

struct FirstText {
    const char* name;
    const char* text;
    Point at;
};

class FreshSurface : public CanvasTest, public testing::WithParamInterface<FirstText> {};

// The surface is made by the first drawing, a label here: the whole control
// turns white on screen, not only the label's cells.
TEST_P(FreshSurface, ScreenShowsItWholeAfterAShortText)
{
    settle();
    image->canvas().textOut(GetParam().at.x, GetParam().at.y, GetParam().text);
    settle();
    EXPECT_TRUE(samePicture(onScreen(), picture(), 120));
}

const FirstText firstTexts[] = {
    {"LabelAsAPressBeforeAnyPlotWritesIt", "40  243", {50, 50}},
    {"LabelAtTheTopLeftCorner", "-10  0", {0, 0}},
};
INSTANTIATE_TEST_SUITE_P(Canvas, FreshSurface, testing::ValuesIn(firstTexts),
                         RowName());

// A window without a colour of its own has the system's face colour.
TEST_F(CanvasTest, ScreenShowsTheWindowColourBeforeTheFirstDrawing)
{
    settle();
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const std::uint32_t expected = std::uint32_t{GetRValue(face)} << 16 | std::uint32_t{GetGValue(face)} << 8 | GetBValue(face);
    EXPECT_TRUE(samePicture(onScreen(), std::vector<std::uint32_t>(120 * 80, expected), 120));
    EXPECT_FALSE(image->hasCanvas());
}

} // namespace
