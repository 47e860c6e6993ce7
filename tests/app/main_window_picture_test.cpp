// The main window's picture under the fake front end of tests/forms, whose
// text cells are 6 x 10 pixels, white, with one black pixel at the centre of
// each character but a space: every pixel of the plot area is compared.
#include "Unit1.h"
#include "expected_picture.h"
#include "fake_front_end.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int cellWidth = FakeImage::cellWidth, cellHeight = FakeImage::cellHeight;
constexpr std::uint32_t whitePixel = 0xFFFFFFFF, blackPixel = 0xFF000000;

// A picture of 0xFFRRGGBB words, row by row.
struct Picture {
    Size size;
    std::vector<std::uint32_t> pixels;

    void fill(Rect area, std::uint32_t pixel)
    {
        const Rect inside = area.intersected({0, 0, size.width, size.height});
        for (int y = inside.top; y < inside.bottom(); ++y)
            for (int x = inside.left; x < inside.right(); ++x)
                pixels[static_cast<std::size_t>(y * size.width + x)] = pixel;
    }
};

// The preset run, drawn by "grafico" in the window at its layout's own scale.
class MainWindowPicture : public testing::Test {
protected:
    void SetUp() override
    {
        form.Panel1Click();
        form.Panel2Click();
        form.Panel3Click();
        form.Button1Click();
    }

    Picture picture() const
    {
        const Canvas& canvas = form.Image1->canvas();
        const Size size = canvas.size();
        return {size, {canvas.pixels(), canvas.pixels() + size.width * size.height}};
    }
    // The axes and the preset trajectory in black over `background`.
    Picture withPresetPlot(Picture background) const
    {
        for (const auto& [x, y] : plotPicture(background.size, 499))
            background.fill({x, y, 1, 1}, blackPixel);
        return background;
    }
    void press(Point at) { form.Image1->pressed(MouseButton::Left, {}, at); }
    void release(Point at) { form.Image1->released(MouseButton::Left, {}, at, false); }

    TForm1 form;
    InputWindowAttachment inputs{form};
};

// The pixels where two pictures of one size differ, the first few of them.
testing::AssertionResult samePicture(const Picture& actual, const Picture& expected)
{
    int differing = 0;
    std::string examples;
    for (int y = 0; y < expected.size.height; ++y)
        for (int x = 0; x < expected.size.width; ++x) {
            const auto k = static_cast<std::size_t>(y * expected.size.width + x);
            if (actual.pixels[k] != expected.pixels[k] && ++differing <= 5)
                examples += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
        }
    if (differing == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << differing << " pixels differ, first ones:" << examples;
}

struct ReleaseRow {
    const char* name;
    Point offset; // of the release from the press

    friend void PrintTo(const ReleaseRow& row, std::ostream* out) { *out << row.name; }
};

class ReleaseBlanks : public MainWindowPicture, public testing::WithParamInterface<ReleaseRow> {};

// The press writes the label "490  180": the centres of its characters'
// cells lie 3, 9, 15, ... px right of the press and 5 px below it, and only
// the two blanks have none.
const ReleaseRow releaseRows[] = {
    // 60 px right, the three blank rows start at the press; from 4 to 12
    // px below it the row at the release and the one 15 px above it meet
    // the label's centres, or leave them, at their edges.
    {"4 px below", {60, 4}},
    {"5 px below, the release's row still on the centres", {60, 5}},
    {"6 px below, past them", {60, 6}},
    {"7 px below", {60, 7}},
    {"8 px below", {60, 8}},
    {"9 px below", {60, 9}},
    {"10 px below, the row above not yet on them", {60, 10}},
    {"11 px below, the row above on them", {60, 11}},
    {"12 px below", {60, 12}},
    // From 5 to 13 px above, the release's row and the one 15 px below it.
    {"5 px above, the release's row just above the centres", {60, -5}},
    {"6 px above", {60, -6}},
    {"7 px above", {60, -7}},
    {"8 px above", {60, -8}},
    {"9 px above, the row below not yet on them", {60, -9}},
    {"10 px above, the row below on them", {60, -10}},
    {"11 px above", {60, -11}},
    {"12 px above", {60, -12}},
    {"13 px above", {60, -13}},
    // Where the rows begin: 60 px left of the release.
    {"63 px right, the rows begin on the first centre", {63, 0}},
    {"64 px right, the rows begin past it", {64, 0}},
    // Where each row ends, just past the second centre: the row 15 px above
    // has 35 blanks, the release's row 36 and the row below 33.
    {"the row above ends in the label", {60 - 35 * cellWidth + 10, 15}},
    {"the release's row ends in the label", {60 - 36 * cellWidth + 10, 0}},
    {"the row below ends in the label", {60 - 33 * cellWidth + 10, -10}},
};

} // namespace

// The release writes three rows of blanks starting 60 px left of it: 35 at
// 15 px above it, 36 at it and 33 at 15 px below; then it draws the axes and
// the trajectory again. What the blanks miss of the label stays.
TEST_P(ReleaseBlanks, EraseTheirRowsOfTheLabelAndNothingElse)
{
    const Point pressAt{500, 300};
    press(pressAt);
    Picture expected = picture();
    const Point releaseAt{pressAt.x + GetParam().offset.x, pressAt.y + GetParam().offset.y};
    release(releaseAt);

    const int left = releaseAt.x - 60;
    expected.fill({left, releaseAt.y - 15, 35 * cellWidth, cellHeight}, whitePixel);
    expected.fill({left, releaseAt.y, 36 * cellWidth, cellHeight}, whitePixel);
    expected.fill({left, releaseAt.y + 15, 33 * cellWidth, cellHeight}, whitePixel);
    EXPECT_TRUE(samePicture(picture(), withPresetPlot(expected)));
}

INSTANTIATE_TEST_SUITE_P(MainWindowPicture, ReleaseBlanks, testing::ValuesIn(releaseRows));

TEST_F(MainWindowPicture, GraficoClearsALabelOnTheLastRow)
{
    const Size size = picture().size;
    // The label's centres on the last row; the release blanks far from it.
    press({500, size.height - 1 - cellHeight / 2});
    release({500, 100});
    ASSERT_EQ(form.Image1->canvas().pixel(500 + cellWidth / 2, size.height - 1), clBlack);

    form.Button1Click();
    Picture white{size, std::vector<std::uint32_t>(static_cast<std::size_t>(size.width * size.height), whitePixel)};
    EXPECT_TRUE(samePicture(picture(), withPresetPlot(white)));
}
