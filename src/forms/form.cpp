/*
 * Fits a window's controls to the font height measured on its screen and keeps the scroll range in
 * step with them. Scaling sets the font, measures its text, then moves the controls, and each one
 * that changes reports back through controlChanged().
 */
#include "form.h"

#include "scaling.h"

#include <algorithm>

namespace {

constexpr int editBoxTextMargin = 8; // an edit box is one text line plus this, high

} // namespace

Form::Form(const StoredLayout& layout) : stored(layout), peer(currentFrontEnd().createWindow(*this, stored))
{
    // The font is rescaled for the screen before any control lays out its
    // text, so that only one size of it is ever loaded.
    peer->setFontHeight(fontHeightAt(peer->screenDensity()));
}

Form::~Form() = default;

void Form::scaleToScreen()
{
    scaleToDensity(peer->screenDensity());
}

void Form::scaleToDensity(int pixelsPerInch)
{
    // The font goes first, since textHeight() measures the one now set.
    peer->setFontHeight(fontHeightAt(pixelsPerInch));
    scaleControls(peer->textHeight());
}

void Form::scaleControls(int measuredTextHeight)
{
    if (measuredTextHeight == followedTextHeight)
        return;
    for (const auto& control : controls) {
        // From text height 16 to 20, an edge at 100 moves to 125, while an edit box becomes 28
        // high.
        Rect scaled = scaledEdges(control->geometry(), measuredTextHeight, followedTextHeight);
        if (control->heightFollowsFont())
            scaled.height = measuredTextHeight + editBoxTextMargin;
        control->setGeometry(scaled);
    }
    // Updated after the loop, so that one ratio serves all controls and the next scaling starts
    // from their present edges.
    followedTextHeight = measuredTextHeight;
}

int Form::fontHeightAt(int pixelsPerInch) const
{
    return scaledByRatio(stored.fontHeight, pixelsPerInch, stored.pixelsPerInch);
}

void Form::setTabOrder(std::initializer_list<const Control*> order)
{
    std::vector<ControlPeer*> peers;
    for (const Control* control : order)
        peers.push_back(&control->peer());
    peer->setTabOrder(peers);
}

void Form::closed()
{
    if (onClosed)
        onClosed();
}

void Form::controlChanged()
{
    // Starting from zero, hidden controls and negative edges add nothing to the range.
    Size reach;
    for (const auto& control : controls) {
        if (!control->isVisible())
            continue;
        reach.width = std::max(reach.width, control->geometry().right());
        reach.height = std::max(reach.height, control->geometry().bottom());
    }
    if (reach == range)
        return;
    range = reach;
    peer->setScrollRange(range);
}
