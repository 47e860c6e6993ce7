#pragma once

#include "color.h"
#include "control.h"
#include "front_end.h"
#include "geometry.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

// What a window's stored layout fixes about the window itself. Its controls
// are placed in layout units: pixels of a screen of `pixelsPerInch` on which
// "0" in the window's font is `textHeight` pixels high.
struct StoredLayout {
    std::string caption{};
    Rect frame{};                 // outer position and size in screen pixels; never scaled
    std::optional<Color> color{}; // the window's background; the platform's when none
    int fontHeight = 13;        // character height of the sans font, in layout pixels
    int pixelsPerInch = 120;
    int textHeight = 16;
};

// A top-level window built from a stored layout, with the controls it owns.
// Controls are placed in its client coordinates.
//
// Scrolling: the scroll range is the largest right and the largest bottom edge
// of the visible controls, recomputed whenever a control is moved, resized,
// shown or hidden (see WindowPeer::setScrollRange for the bars).
class Form {
public:
    // The window's font is the layout's, its height rescaled for the screen's
    // density, before any control is added.
    explicit Form(const StoredLayout& stored);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const StoredLayout& layout() const { return stored; }
    WindowPeer& window() const { return *peer; }

    void show() { peer->show(); }

    // Fits the window to the screen it opens on: scaleToDensity at the
    // screen's pixels per inch.
    void scaleToScreen();
    // Fits the window to a screen of `pixelsPerInch`: the font height is
    // rescaled by (pixelsPerInch / layout's pixelsPerInch), rounded, and the
    // controls then follow the measured height of "0" in that font (see
    // scaleControls). Called again when the window's screen changes density.
    void scaleToDensity(int pixelsPerInch);
    // When `measuredTextHeight` differs from the text height the controls
    // follow (at first the layout's), every control's edges are multiplied by
    // measuredTextHeight / that height and rounded halves away from zero, from
    // where they stand; an edit box instead takes the height of a text line
    // plus 8. The controls then follow `measuredTextHeight`. The window's own
    // position and size never change.
    void scaleControls(int measuredTextHeight);

    Size scrollRange() const { return range; }

    // Chains the keyboard focus through `controls` in this order.
    void setTabOrder(std::initializer_list<const Control*> controls);

    // Runs when the user has closed the window.
    std::function<void()> onClosed;

    // From the window: the user closed it.
    void closed();
    // From a control: it moved, changed size, or was shown or hidden.
    void controlChanged();

    // Adds a control of class C, made from `arguments` after the form; the
    // form owns it.
    template <typename C, typename... Arguments>
    C* add(Arguments&&... arguments)
    {
        static_assert(std::is_base_of_v<Control, C>, "a form adds controls");
        auto control = std::make_unique<C>(*this, std::forward<Arguments>(arguments)...);
        C* const added = control.get();
        controls.push_back(std::move(control));
        controlChanged();
        return added;
    }

private:
    // The font's pixel height on a screen of `pixelsPerInch`.
    int fontHeightAt(int pixelsPerInch) const;

    StoredLayout stored;
    std::unique_ptr<WindowPeer> peer;
    std::vector<std::unique_ptr<Control>> controls; // in creation order; they go before the window
    Size range;
    int followedTextHeight = stored.textHeight; // the text height the controls are scaled to, in pixels
};
