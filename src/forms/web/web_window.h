#pragma once

#include "front_end.h"

class Form;
class Face;

// The pixels per inch of the page's screen: 96 to the CSS inch, times the
// device pixels to a CSS pixel, which zooming the page changes too.
int pageDensity();

// The face of the windows and of the plot's labels: the page's own, loaded
// into the program once, when it is first needed.
const Face& windowFace();

// A form's window: a region of the page, whose controls sit in whole device
// pixels inside it however the page is zoomed; the page's own scroll bars
// reach over its scroll range. Its caption is the page's title while it shows.
class WebWindow : public WindowPeer {
public:
    WebWindow(Form& owner, const StoredLayout& layout);

    std::unique_ptr<EditBoxPeer> createEditBox(EditBox& owner, const std::string& text) override;
    std::unique_ptr<PushButtonPeer> createPushButton(PushButton& owner, const std::string& caption) override;
    std::unique_ptr<PanelPeer> createPanel(ClickablePanel& owner, const std::string& caption) override;
    std::unique_ptr<ImagePeer> createImage(ImageControl& owner) override;

    void show() override;
    int screenDensity() const override { return pageDensity(); }
    void setFontHeight(int pixels) override;
    int textHeight() const override;
    void setScrollRange(Size range) override;
    void setTabOrder(const std::vector<ControlPeer*>& order) override;

    // From the page: its zoom changed the device pixels to a CSS pixel.
    void densityChanged();

private:
    Form& owner;
    int region;          // the page's handle of it
    int fontPixels = 13; // the window's face is this many pixels to the em
};
