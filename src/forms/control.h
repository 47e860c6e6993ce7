#pragma once

#include "front_end.h"
#include "geometry.h"

#include <memory>
#include <string>

class Form;

// A control of a form: where it sits in the form's client area (before any
// scrolling), whether it is visible, and its toolkit peer. Every change of
// place or visibility reaches the form, which keeps its scroll range.
class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Rect geometry() const { return rect; }
    void setGeometry(const Rect& geometry);
    Size size() const { return rect.size(); }
    int width() const { return rect.width; }
    int height() const { return rect.height; }
    void move(Point topLeft) { setGeometry({topLeft.x, topLeft.y, rect.width, rect.height}); }
    void resize(Size size) { setGeometry({rect.left, rect.top, size.width, size.height}); }

    bool isVisible() const { return visible; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    const std::string& accessibleName() const { return name; }
    void setAccessibleName(const std::string& accessibleName);
    const std::string& accessibleDescription() const { return description; }
    void setAccessibleDescription(const std::string& accessibleDescription);

    // Whether the form gives it the height of a text line plus a margin when
    // it scales, instead of scaling its bottom edge.
    virtual bool heightFollowsFont() const { return false; }

    ControlPeer& peer() const { return *toolkitPeer; }

protected:
    // `peer` is made by the form's window for the derived control.
    Control(Form& form, std::unique_ptr<ControlPeer> peer, const Rect& geometry);
    // After the geometry, or the visibility, changed.
    virtual void geometryChanged() {}
    virtual void visibilityChanged() {}

private:
    Form& owner;
    std::unique_ptr<ControlPeer> toolkitPeer;
    Rect rect;
    bool visible = true;
    std::string name;        // for assistive technology; empty when unnamed
    std::string description; // likewise
};
