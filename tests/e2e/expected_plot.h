#pragma once

#include <utility>
#include <vector>

using DataPoint = std::pair<int, int>; // rabbits, foxes: whole individuals

// The rounded trajectory of the given seven input texts, as the model gives it.
std::vector<DataPoint> modelPlotPoints(const std::vector<const char*>& texts);

// Which pixels of a W x H plot area "grafico" paints black: the two axes and
// the segments between consecutive screen points (px + 10, H - py - 20), each
// without its end pixel. Worked out here with a line routine of its own, so
// that it checks the program's rasteriser rather than repeating it.
class ExpectedPlot {
public:
    ExpectedPlot(int width, int height, const std::vector<DataPoint>& points);

    int width() const { return w; }
    int height() const { return h; }
    bool black(int x, int y) const { return blackPixels[static_cast<std::size_t>(y * w + x)]; }

private:
    void line(int x0, int y0, int x1, int y1);
    void paint(int x, int y);

    int w, h;
    std::vector<bool> blackPixels; // row by row
};
