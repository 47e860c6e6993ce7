/*
 * Puts the form layer's controls on the page: each constructor creates an element and keeps its
 * handle, through which later calls reach it. Image changes are gathered before they are sent.
 * repaint() unites the changed rectangles and requests a frame, and frame() copies the united part
 * of the canvas to the page.
 */
#include "web_controls.h"

#include "clickable_panel.h"
#include "image_control.h"
#include "push_button.h"
#include "scaling.h"
#include "web_face.h"
#include "web_window.h"

#include <cstdlib>
#include <utility>

WebEditBox::WebEditBox(int window, const std::string& text)
    : WebPeer(page_create_control(window, this, pageEditBox, text.c_str()))
{
}

std::string WebEditBox::text() const
{
    char* const shown = page_text(handle());
    std::string copy(shown);
    // The buffer from page_text() is this method's to free, once its characters are copied.
    std::free(shown);
    return copy;
}

void WebEditBox::setColor(Color color)
{
    // The mask drops the top byte: 0xFF102030 is sent as 0x102030.
    page_set_color(handle(), static_cast<int>(color.pixel() & 0xFFFFFF));
}

WebPushButton::WebPushButton(int window, PushButton& button, const std::string& caption)
    : WebPeer(page_create_control(window, this, pagePushButton, caption.c_str())), owner(button)
{
}

void WebPushButton::clicked()
{
    owner.clicked();
}

WebPanel::WebPanel(int window, ClickablePanel& panel, const std::string& caption)
    : WebPeer(page_create_control(window, this, pagePanel, caption.c_str())), owner(panel)
{
}

WebImage::WebImage(int window, ImageControl& image)
    : WebPeer(page_create_control(window, this, pageImage, "")), owner(image)
{
}

// At a density of 96, 8 points become 11 pixels (10.67 rounded).
Rect WebImage::drawText(std::uint32_t* pixels, Size size, Point at, const std::string& text)
{
    // 8 points, as the labels of the desktop's plot.
    return windowFace().drawText(pixels, size, at, text, scaledByRatio(8, pageDensity(), 72));
}

void WebImage::repaint(const Rect& area)
{
    unpainted = unpainted.united(area);
    // Only the first change since the last frame asks the page; later ones just widen the area.
    if (!std::exchange(framePending, true))
        page_request_frame(handle());
}

void WebImage::frame()
{
    // Cleared before the early returns, or no later repaint() could request a frame again.
    framePending = false;
    if (!owner.hasCanvas())
        return;
    Canvas& canvas = owner.canvas();
    // Taking the area empties it for the next round; clipping it keeps the copy below inside the
    // canvas's pixels.
    const Rect area = std::exchange(unpainted, Rect{}).intersected({0, 0, canvas.size().width, canvas.size().height});
    canvas.markPainted();
    if (area.isEmpty())
        return;
    // The canvas's words are 0xFFRRGGBB; the page takes bytes R, G, B, A.
    rgba.resize(static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height) * 4);
    std::uint8_t* out = rgba.data();
    for (int y = area.top; y < area.bottom(); ++y) {
        const std::uint32_t* row = canvas.pixels() + static_cast<std::ptrdiff_t>(y) * canvas.size().width;
        for (int x = area.left; x < area.right(); ++x) {
            const Color colour = Color::fromPixel(row[x]);
            *out++ = colour.red();
            *out++ = colour.green();
            *out++ = colour.blue();
            *out++ = 0xFF;
        }
    }
    page_put_pixels(handle(), rgba.data(), area.left, area.top, area.width, area.height);
}
