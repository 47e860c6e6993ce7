#pragma once

#include "color.h"
#include "control.h"

#include <string>

// A single-line edit box (see EditBoxPeer). Its initial text is also its
// accessible name, which typing does not change. When the form scales, its
// height follows the font.
class EditBox : public Control {
public:
    EditBox(Form& form, const Rect& geometry, const std::string& text);

    std::string text() const { return peer().text(); } // UTF-8, as typed
    void setText(const std::string& text) { peer().setText(text); }

    Color color() const { return background; }
    void setColor(Color color);

    // Assistive technology announces the text whenever the box is shown or
    // given a text while shown (see EditBoxPeer::setAlert).
    bool isAlert() const { return alert; }
    void setAlert(bool announced);

    bool heightFollowsFont() const override { return true; }

    EditBoxPeer& peer() const { return static_cast<EditBoxPeer&>(Control::peer()); }

private:
    Color background = clWhite;
    bool alert = false;
};
