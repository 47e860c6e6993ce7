#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include "web_face.h"

#include <algorithm>

namespace {

// `value` font units at `pixelSize` pixels to `unitsPerEm`, rounded to whole
// pixels, halves up.
int roundedPixels(int value, int pixelSize, int unitsPerEm)
{
    return (2 * value * pixelSize + unitsPerEm) / (2 * unitsPerEm);
}

// The code points of UTF-8 text; a byte that starts no character stands for itself.
std::vector<int> codePointsOf(const std::string& text)
{
    std::vector<int> points;
    for (std::size_t k = 0; k < text.size();) {
        const auto lead = static_cast<unsigned char>(text[k]);
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (length == 1 || k + length > text.size()) {
            points.push_back(lead);
            ++k;
            continue;
        }
        int point = lead & (0x7F >> length);
        for (std::size_t m = 1; m < length; ++m)
            point = point << 6 | (static_cast<unsigned char>(text[k + m]) & 0x3F);
        points.push_back(point);
        k += length;
    }
    return points;
}

// Paints `colour` into the pixels of `area` that lie on the surface.
void fill(std::uint32_t* pixels, Size size, const Rect& area, std::uint32_t colour)
{
    const Rect inside = area.intersected({0, 0, size.width, size.height});
    for (int y = inside.top; y < inside.bottom(); ++y)
        std::fill_n(pixels + static_cast<std::ptrdiff_t>(y) * size.width + inside.left, inside.width, colour);
}

// The unsigned 16-bit number at `at`, big-endian as in a TrueType table.
int unsigned16(const std::uint8_t* at)
{
    return at[0] << 8 | at[1];
}

constexpr std::uint32_t white = 0xFFFFFFFF, black = 0xFF000000;

} // namespace

Face::Face(std::vector<std::uint8_t> file) : data(std::move(file))
{
    readable = !data.empty() && stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)) != 0;
    if (!readable)
        return;
    const stbtt_uint32 head = stbtt__find_table(data.data(), static_cast<stbtt_uint32>(info.fontstart), "head");
    const stbtt_uint32 os2 = stbtt__find_table(data.data(), static_cast<stbtt_uint32>(info.fontstart), "OS/2");
    if (head == 0 || os2 == 0 || os2 + 78 > data.size()) {
        readable = false;
        return;
    }
    // The tables' fields: head.unitsPerEm, OS/2.usWinAscent and usWinDescent.
    unitsPerEm = std::max(1, unsigned16(data.data() + head + 18));
    windowsAscent = unsigned16(data.data() + os2 + 74);
    windowsDescent = unsigned16(data.data() + os2 + 76);
}

int Face::ascent(int pixelSize) const
{
    return roundedPixels(windowsAscent, pixelSize, unitsPerEm);
}

int Face::lineHeight(int pixelSize) const
{
    return ascent(pixelSize) + roundedPixels(windowsDescent, pixelSize, unitsPerEm);
}

float Face::scaleAt(int pixelSize) const
{
    return static_cast<float>(pixelSize) / static_cast<float>(unitsPerEm);
}

namespace {

// A glyph's coverage of the pixels, 0 to 255 each, placed from its pen
// position on the baseline.
struct GlyphBitmap {
    Rect box; // from the pen position on the baseline, y downwards
    std::vector<unsigned char> coverage;

    // How far the glyph is from lying on whole pixels: 0 when every pixel is
    // covered wholly or not at all.
    long blur() const
    {
        long sum = 0;
        for (const unsigned char c : coverage)
            sum += long{c} * (255 - c);
        return sum;
    }
};

constexpr int shiftSteps = 8; // fractions of a pixel tried, in eighths

GlyphBitmap render(const stbtt_fontinfo& info, int glyph, float scale, int shiftX, int shiftY)
{
    const float dx = static_cast<float>(shiftX) / shiftSteps, dy = static_cast<float>(shiftY) / shiftSteps;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBoxSubpixel(&info, glyph, scale, scale, dx, dy, &x0, &y0, &x1, &y1);
    GlyphBitmap bitmap{{x0, y0, x1 - x0, y1 - y0}, {}};
    if (bitmap.box.isEmpty())
        return bitmap;
    bitmap.coverage.resize(static_cast<std::size_t>(bitmap.box.width) * static_cast<std::size_t>(bitmap.box.height));
    stbtt_MakeGlyphBitmapSubpixel(&info, bitmap.coverage.data(), bitmap.box.width, bitmap.box.height,
                                  bitmap.box.width, scale, scale, dx, dy, glyph);
    return bitmap;
}

// The sharpest placement of each glyph: the text at one fraction of a pixel
// below its baseline, each glyph at its own fraction right of its pen.
std::vector<GlyphBitmap> sharpestBitmaps(const stbtt_fontinfo& info, const std::vector<int>& glyphs, float scale)
{
    std::vector<GlyphBitmap> best;
    long bestBlur = -1;
    for (int shiftY = 0; shiftY < shiftSteps; ++shiftY) {
        std::vector<GlyphBitmap> placed;
        long blur = 0;
        for (const int glyph : glyphs) {
            GlyphBitmap sharpest = render(info, glyph, scale, 0, shiftY);
            for (int shiftX = 1; shiftX < shiftSteps; ++shiftX) {
                GlyphBitmap shifted = render(info, glyph, scale, shiftX, shiftY);
                if (shifted.blur() < sharpest.blur())
                    sharpest = std::move(shifted);
            }
            blur += sharpest.blur();
            placed.push_back(std::move(sharpest));
        }
        if (bestBlur < 0 || blur < bestBlur) {
            bestBlur = blur;
            best = std::move(placed);
        }
    }
    return best;
}

} // namespace

int Face::advanceOf(int glyph, int pixelSize) const
{
    int advance = 0, leftBearing = 0;
    stbtt_GetGlyphHMetrics(&info, glyph, &advance, &leftBearing);
    return roundedPixels(advance, pixelSize, unitsPerEm);
}

int Face::textWidth(const std::string& text, int pixelSize) const
{
    int width = 0;
    for (const int point : codePointsOf(text))
        width += readable ? advanceOf(stbtt_FindGlyphIndex(&info, point), pixelSize) : 0;
    return width;
}

Rect Face::drawText(std::uint32_t* pixels, Size size, Point at, const std::string& text, int pixelSize) const
{
    if (!readable)
        return {};
    const int baseline = at.y + ascent(pixelSize);

    // The cells first, all of them, so that no cell covers a neighbour's ink.
    std::vector<int> glyphs, penX;
    int pen = at.x;
    for (const int point : codePointsOf(text)) {
        glyphs.push_back(stbtt_FindGlyphIndex(&info, point));
        penX.push_back(pen);
        pen += advanceOf(glyphs.back(), pixelSize);
    }
    const Rect cells{at.x, at.y, pen - at.x, lineHeight(pixelSize)};
    fill(pixels, size, cells, white);

    Rect changed = cells;
    const std::vector<GlyphBitmap> bitmaps = sharpestBitmaps(info, glyphs, scaleAt(pixelSize));
    for (std::size_t k = 0; k < bitmaps.size(); ++k) {
        const GlyphBitmap& bitmap = bitmaps[k];
        const Rect ink{penX[k] + bitmap.box.left, baseline + bitmap.box.top, bitmap.box.width, bitmap.box.height};
        for (int row = 0; row < ink.height; ++row)
            for (int column = 0; column < ink.width; ++column)
                if (bitmap.coverage[static_cast<std::size_t>(row * ink.width + column)] >= 128)
                    fill(pixels, size, {ink.left + column, ink.top + row, 1, 1}, black);
        changed = changed.united(ink);
    }
    return changed;
}
