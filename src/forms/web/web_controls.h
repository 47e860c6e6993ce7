#pragma once

#include "front_end.h"
#include "web_page.h"

#include <cstdint>
#include <string>
#include <vector>

class ClickablePanel;
class ImageControl;
class PushButton;

// The controls of the form layer as DOM elements of their window's region on
// the page, which web_page.js makes, styles and listens to. Each is owned by
// its control, and its element goes with it.

// What every control is: an element of the page, known by its handle.
class WebControl {
public:
    explicit WebControl(int element) : handleOfElement(element) {}
    virtual ~WebControl() { page_destroy_control(handleOfElement); }
    WebControl(const WebControl&) = delete;
    WebControl& operator=(const WebControl&) = delete;

    int handle() const { return handleOfElement; }

private:
    int handleOfElement;
};

// What every peer does alike: the control `P` as an element.
template <typename P>
class WebPeer : public P, public WebControl {
public:
    using WebControl::WebControl;

    void setGeometry(const Rect& r) override { page_set_geometry(handle(), r.left, r.top, r.width, r.height); }
    void setVisible(bool visible) override { page_set_visible(handle(), visible); }
    void setAccessibleName(const std::string& name) override { page_set_accessible_name(handle(), name.c_str()); }
    void setAccessibleDescription(const std::string& description) override
    {
        page_set_accessible_description(handle(), description.c_str());
    }
};

// An <input>; as an alert, an editable text of its own (see web_page.js).
class WebEditBox : public WebPeer<EditBoxPeer> {
public:
    WebEditBox(int window, const std::string& text);

    std::string text() const override;
    void setText(const std::string& text) override { page_set_text(handle(), text.c_str()); }
    void setColor(Color color) override;
    void setAlert(bool alert) override { page_set_alert(handle(), alert); }
};

// A <button>: a click, or Enter or Space while it has the focus, reaches clicked().
class WebPushButton : public WebPeer<PushButtonPeer> {
public:
    WebPushButton(int window, PushButton& owner, const std::string& caption);

    void clicked();

private:
    PushButton& owner;
};

// A <div role=button> that never takes the focus.
class WebPanel : public WebPeer<PanelPeer> {
public:
    WebPanel(int window, ClickablePanel& owner, const std::string& caption);

    ClickablePanel& panel() const { return owner; }

private:
    ClickablePanel& owner;
};

// A <canvas> with one pixel of its own per device pixel, which shows the
// image's canvas, repainted once a frame for the rectangle that changed.
class WebImage : public WebPeer<ImagePeer> {
public:
    WebImage(int window, ImageControl& owner);

    ImageControl& image() const { return owner; }

    // Its canvas's text, in the window's face at 8 points on the screen's density.
    Rect drawText(std::uint32_t* pixels, Size size, Point at, const std::string& text) override;
    void repaint(const Rect& area) override;
    // From the page: the next frame is due.
    void frame();

private:
    ImageControl& owner;
    Rect unpainted;                 // what changed since the last frame, in the canvas's pixels
    bool framePending = false;      // a frame is asked for
    std::vector<std::uint8_t> rgba; // the pixels of the last frame, as the page takes them
};
