/*
 * Makes the recording peers that the form layer talks to, and paints text whose pixels a test can
 * predict. The front end hands out windows and a window hands out control peers, counting them so
 * that setFontHeight can note how many existed by then. One front end serves the whole process, so
 * its records stay until a test clears them.
 */
#include "fake_front_end.h"

#include <algorithm>

Rect FakeImage::drawText(std::uint32_t* pixels, Size size, Point at, const std::string& text)
{
    const Rect cells{at.x, at.y, cellWidth * static_cast<int>(text.size()), cellHeight};
    const Rect inside = cells.intersected({0, 0, size.width, size.height});
    for (int y = inside.top; y < inside.bottom(); ++y)
        for (int x = inside.left; x < inside.right(); ++x) {
            // With 6 x 10 cells the ink sits at offset (3, 5): "8 8" at (20, 30) marks (23, 35)
            // and (35, 35). Clipping to the cells keeps x - at.x from going negative, so the index
            // stays valid for text starting left of the surface.
            const bool centre = (x - at.x) % cellWidth == cellWidth / 2 && y - at.y == cellHeight / 2;
            pixels[y * size.width + x] = centre && text[static_cast<std::size_t>((x - at.x) / cellWidth)] != ' '
                                             ? clBlack.pixel()
                                             : clWhite.pixel();
        }
    // The uncut cells, which may reach past the surface; the canvas does the cutting.
    return cells;
}

std::unique_ptr<EditBoxPeer> FakeWindow::createEditBox(EditBox&, const std::string& text)
{
    ++controlsMade;
    return std::make_unique<FakeEditBox>(text);
}

std::unique_ptr<PushButtonPeer> FakeWindow::createPushButton(PushButton&, const std::string&)
{
    ++controlsMade;
    return std::make_unique<FakePlainControl<PushButtonPeer>>();
}

std::unique_ptr<PanelPeer> FakeWindow::createPanel(ClickablePanel&, const std::string&)
{
    ++controlsMade;
    return std::make_unique<FakePlainControl<PanelPeer>>();
}

std::unique_ptr<ImagePeer> FakeWindow::createImage(ImageControl&)
{
    ++controlsMade;
    return std::make_unique<FakeImage>();
}

std::unique_ptr<WindowPeer> FakeFrontEnd::createWindow(Form&, const StoredLayout&)
{
    auto window = std::make_unique<FakeWindow>(screenDensity);
    // The caller owns the window, so this pointer is good only while that window lives.
    lastWindow = window.get();
    return window;
}

FakeFrontEnd& fakeFrontEnd()
{
    static FakeFrontEnd frontEnd;
    return frontEnd;
}

FrontEnd& currentFrontEnd()
{
    return fakeFrontEnd();
}
