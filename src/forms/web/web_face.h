#pragma once

#include "geometry.h"

#include <stb_truetype.h>

#include <cstdint>
#include <string>
#include <vector>

// A TrueType face as the browser's front end measures it and writes the
// plot's labels in it: inside the program, in one-bit glyphs, so that a label
// is the same pixels in every browser, black on white, and a row of white
// boxes written over it leaves nothing of it.
class Face {
public:
    // `file` is a TrueType file; an unreadable one gives a face with no
    // glyphs whose lines are 0 high.
    explicit Face(std::vector<std::uint8_t> file);
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    // The height of a line of text at `pixelSize` pixels to the em: the
    // face's ascent and descent for Windows (its OS/2 table), each rounded to
    // whole pixels, halves up, as Qt measures a face on Linux.
    int lineHeight(int pixelSize) const;
    // The width of `text`'s cells: its characters' advances, each rounded to
    // whole pixels.
    int textWidth(const std::string& text, int pixelSize) const;

    // Writes `text` into `pixels` (`size` of them, row by row, 0xFFRRGGBB),
    // as CanvasHost::drawText says: a white cell for every character, as wide
    // as its advance rounded to whole pixels and a line high, from `at`; the
    // glyphs in black over them, on the baseline an ascent below `at`, each
    // pixel black where the glyph covers at least half of it. Returns the
    // cells and the glyphs' ink.
    Rect drawText(std::uint32_t* pixels, Size size, Point at, const std::string& text, int pixelSize) const;

private:
    int ascent(int pixelSize) const;
    // A glyph's advance, rounded to whole pixels.
    int advanceOf(int glyph, int pixelSize) const;
    // The scale of font units to pixels at `pixelSize` pixels to the em.
    float scaleAt(int pixelSize) const;

    std::vector<std::uint8_t> data; // the file; `info` points into it
    stbtt_fontinfo info{};
    bool readable = false;
    int unitsPerEm = 1;
    int windowsAscent = 0, windowsDescent = 0; // in font units, both positive downwards from the baseline's view
};
