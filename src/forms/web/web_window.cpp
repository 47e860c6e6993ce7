/*
 * Links a form with the page's region for it: the constructor obtains the region's handle, and the
 * form's calls then go to the page with that handle. Text height is worked out here instead, in a
 * face loaded from the page's bytes. A change of zoom comes back the other way, through
 * densityChanged(), and has the form scale itself again.
 */
#include "web_window.h"

#include "form.h"
#include "web_controls.h"
#include "web_face.h"
#include "web_page.h"

#include <cmath>
#include <cstdlib>
#include <memory>

int pageDensity()
{
    // Rounds to the nearest whole number: a ratio of 1.25 gives 120, and 1.1 gives 105.6, so 106.
    return static_cast<int>(std::lround(96.0 * page_device_pixel_ratio()));
}

const Face& windowFace()
{
    static const Face face = [] {
        std::size_t length = 0;
        std::uint8_t* const bytes = page_face(&length);
        // Copied into a vector that the face can take over, so the page's malloc block can be
        // freed at once.
        std::vector<std::uint8_t> file(bytes, bytes + length);
        std::free(bytes);
        return Face(std::move(file));
    }();
    return face;
}

// The mask keeps 24 bits of the colour, so it is never negative and -1 stays free to mean that
// none was set.
WebWindow::WebWindow(Form& form, const StoredLayout& layout)
    : owner(form),
      region(page_create_window(this, layout.caption.c_str(),
                                layout.color ? static_cast<int>(layout.color->pixel() & 0xFFFFFF) : -1))
{
}

std::unique_ptr<EditBoxPeer> WebWindow::createEditBox(EditBox&, const std::string& text)
{
    return std::make_unique<WebEditBox>(region, text);
}

std::unique_ptr<PushButtonPeer> WebWindow::createPushButton(PushButton& button, const std::string& caption)
{
    return std::make_unique<WebPushButton>(region, button, caption);
}

std::unique_ptr<PanelPeer> WebWindow::createPanel(ClickablePanel& panel, const std::string& caption)
{
    return std::make_unique<WebPanel>(region, panel, caption);
}

std::unique_ptr<ImagePeer> WebWindow::createImage(ImageControl& image)
{
    return std::make_unique<WebImage>(region, image);
}

void WebWindow::show()
{
    page_show_window(region);
}

void WebWindow::setFontHeight(int pixels)
{
    fontPixels = pixels;
    page_set_font_height(region, pixels);
}

int WebWindow::textHeight() const
{
    return windowFace().lineHeight(fontPixels);
}

void WebWindow::setScrollRange(Size range)
{
    page_set_scroll_range(region, range.width, range.height);
}

void WebWindow::setTabOrder(const std::vector<ControlPeer*>& order)
{
    std::vector<int> handles;
    // The handles keep the order given. The cast is to a reference, so a peer that is not a
    // WebControl throws std::bad_cast.
    for (ControlPeer* peer : order)
        handles.push_back(dynamic_cast<const WebControl&>(*peer).handle());
    page_set_tab_order(region, handles.data(), static_cast<int>(handles.size()));
}

void WebWindow::densityChanged()
{
    owner.scaleToScreen();
}
