#pragma once

#include "front_end.h"

#include <string>
#include <vector>

// A front end that shows nothing and remembers what the form layer asked of
// it, so that the layer's rules can be tested without a toolkit. Tests drive
// the controls the way a toolkit would, by calling their "from the toolkit"
// functions.

class FakeControlPeer {
public:
    Rect geometry;
    bool visible = true;
    std::string accessibleName, accessibleDescription;
};

class FakeEditBox : public EditBoxPeer, public FakeControlPeer {
public:
    explicit FakeEditBox(std::string initial) : shown(std::move(initial)) {}
    void setGeometry(const Rect& r) override { geometry = r; }
    void setVisible(bool v) override { visible = v; }
    void setAccessibleName(const std::string& name) override { accessibleName = name; }
    void setAccessibleDescription(const std::string& text) override { accessibleDescription = text; }
    std::string text() const override { return shown; }
    void setText(const std::string& text) override { shown = text; }
    void setColor(Color c) override { color = c; }
    void setAlert(bool a) override { alert = a; }

    std::string shown;
    Color color = clWhite;
    bool alert = false;
};

// A plain control peer for buttons and panels.
template <typename Peer>
class FakePlainControl : public Peer, public FakeControlPeer {
public:
    void setGeometry(const Rect& r) override { geometry = r; }
    void setVisible(bool v) override { visible = v; }
    void setAccessibleName(const std::string& name) override { accessibleName = name; }
    void setAccessibleDescription(const std::string& text) override { accessibleDescription = text; }
};

// Text as a fake toolkit draws it: each character a cell `cellWidth` x
// `cellHeight`, white, with one black pixel at its centre.
class FakeImage : public FakePlainControl<ImagePeer> {
public:
    static constexpr int cellWidth = 6, cellHeight = 10;

    Rect drawText(std::uint32_t* pixels, Size size, Point at, const std::string& text) override;
    void repaint(const Rect& area) override { repaints.push_back(area); }

    std::vector<Rect> repaints; // every request, in order
};

class FakeWindow : public WindowPeer {
public:
    std::unique_ptr<EditBoxPeer> createEditBox(EditBox&, const std::string& text) override;
    std::unique_ptr<PushButtonPeer> createPushButton(PushButton&, const std::string&) override;
    std::unique_ptr<PanelPeer> createPanel(ClickablePanel&, const std::string&) override;
    std::unique_ptr<ImagePeer> createImage(ImageControl&) override;

    explicit FakeWindow(int pixelsPerInch) : density(pixelsPerInch) {}

    void show() override { shown = true; }
    int screenDensity() const override { return density; }
    void setFontHeight(int pixels) override { fontHeights.push_back({pixels, controlsMade}); }
    // A face whose line is as high as its pixel size, plus a fixed leading.
    int textHeight() const override { return fontHeights.back().pixels + leading; }
    void setScrollRange(Size range) override { scrollRanges.push_back(range); }
    void setTabOrder(const std::vector<ControlPeer*>& order) override { tabOrder = order; }

    struct FontHeight {
        int pixels;
        int controlsBefore; // how many controls the window had made by then
        friend bool operator==(const FontHeight&, const FontHeight&) = default;
    };

    int density;
    int leading = 0;
    int controlsMade = 0;
    std::vector<FontHeight> fontHeights; // every height set, in order
    bool shown = false;
    std::vector<Size> scrollRanges; // every range set, in order
    std::vector<ControlPeer*> tabOrder;
};

class FakeFrontEnd : public FrontEnd {
public:
    struct FaultBox {
        std::string caption, text;
    };

    void start(int&, char**) override { started = true; }
    void stop() override { started = false; }
    int run() override { return 0; }
    void quit() override { ++quits; }
    std::unique_ptr<WindowPeer> createWindow(Form&, const StoredLayout&) override;
    void showFaultBox(const std::string& caption, const std::string& text) override
    {
        faultBoxes.push_back({caption, text});
    }
    std::string executablePath() const override { return "/opt/tools/Forms_Tests.exe"; }

    // The last window made, and the density of the screen the next opens on.
    FakeWindow* lastWindow = nullptr;
    int screenDensity = 120;
    std::vector<FaultBox> faultBoxes;
    bool started = false;
    int quits = 0;
};

FakeFrontEnd& fakeFrontEnd();
