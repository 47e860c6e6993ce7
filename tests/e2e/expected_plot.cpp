#include "expected_plot.h"

#include "input_window.h"
#include "simulation.h"
#include "state.h"

#include <cstdlib>
#include <string>

namespace {

class TextsWindow : public InputWindow {
public:
    explicit TextsWindow(const std::vector<const char*>& t) : texts(t) {}
    std::string inputText(int box) const override { return texts.at(static_cast<std::size_t>(box - 1)); }
    void setPlotVisible(bool) override {}
    void setErrorVisible(bool) override {}
    void setErrorText(const std::string&) override {}

private:
    std::vector<const char*> texts;
};

} // namespace

std::vector<DataPoint> modelPlotPoints(const std::vector<const char*>& texts)
{
    TextsWindow window(texts);
    attachInputWindow(&window);
    arrotonda();
    attachInputWindow(nullptr);
    std::vector<DataPoint> points;
    for (int k = 1; k <= iterationsInBounds(); ++k)
        points.emplace_back(stato.puntix[k], stato.puntiy[k]);
    return points;
}

ExpectedPlot::ExpectedPlot(int width, int height, const std::vector<DataPoint>& points)
    : w(width), h(height), blackPixels(static_cast<std::size_t>(width * height))
{
    line(10, 10, 10, h - 10);
    line(2, h - 20, w - 10, h - 20);
    for (std::size_t k = 1; k < points.size(); ++k)
        line(points[k - 1].first + 10, h - points[k - 1].second - 20, points[k].first + 10, h - points[k].second - 20);
}

void ExpectedPlot::paint(int x, int y)
{
    if (x >= 0 && y >= 0 && x < w && y < h)
        blackPixels[static_cast<std::size_t>(y * w + x)] = true;
}

// Integer Bresenham with its decision variable: the minor coordinate steps
// only when the true line is past the half-way point, so exact halves stay
// on the side of the start. The end pixel is left out.
void ExpectedPlot::line(int x0, int y0, int x1, int y1)
{
    const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    const int sx = x1 < x0 ? -1 : 1, sy = y1 < y0 ? -1 : 1;
    if (dx >= dy) {
        int decision = 2 * dy - dx;
        for (int x = x0, y = y0; x != x1; x += sx) {
            paint(x, y);
            if (decision > 0) {
                y += sy;
                decision -= 2 * dx;
            }
            decision += 2 * dy;
        }
    } else {
        int decision = 2 * dx - dy;
        for (int x = x0, y = y0; y != y1; y += sy) {
            paint(x, y);
            if (decision > 0) {
                x += sx;
                decision -= 2 * dy;
            }
            decision += 2 * dx;
        }
    }
}
