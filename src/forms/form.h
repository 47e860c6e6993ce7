#pragma once

#include <QColor>
#include <QRect>
#include <QScrollArea>
#include <QString>

#include <initializer_list>

// What a window's stored layout fixes about the window itself. Its controls
// are placed in layout units: pixels of a screen of `pixelsPerInch` on which
// "0" in the window's font is `textHeight` pixels high.
struct StoredLayout {
    QString caption;
    QRect frame;            // outer position and size in screen pixels; never scaled
    QColor color;           // the window's background; the platform's when invalid
    int fontHeight = 13;    // character height of the sans font, in layout pixels
    int pixelsPerInch = 120;
    int textHeight = 16;
};

// A top-level window built from a stored layout. Controls are children of
// client() and are placed in client coordinates.
//
// Scrolling: the scroll range is the largest right and the largest bottom edge
// of the visible controls, recomputed whenever a control is moved, resized,
// shown or hidden; a bar appears in each direction in which the range exceeds
// the client area. Line step 8 pixels, page step one client extent, and a
// dragged thumb applies when it is released. Scrolling moves all controls.
class Form : public QScrollArea {
    Q_OBJECT
public:
    // The window's font is the layout's, its height rescaled for the screen's
    // density; controls are then added at their layout places.
    explicit Form(const StoredLayout& stored);

    QWidget* client() const { return widget(); }

    // Fits the window to the screen it opens on: scaleToDensity at the
    // screen's pixels per inch.
    void scaleToScreen();

    // Fits the window to a screen of `pixelsPerInch`: the font height is
    // rescaled by (pixelsPerInch / layout's pixelsPerInch), rounded, and the
    // controls then follow the measured height of "0" in that font (see
    // scaleControls). Once per window: the controls' edges scale from where
    // they stand.
    void scaleToDensity(int pixelsPerInch);

    // When `measuredTextHeight` differs from the layout's text height, every
    // control's edges are multiplied by measuredTextHeight / textHeight and
    // rounded halves away from zero; an edit box instead takes the height of a
    // text line plus 8. The window's own position and size never change.
    void scaleControls(int measuredTextHeight);

    // Chains the keyboard focus through `controls` in this order. Controls that
    // cannot take the focus, or are hidden, are passed over.
    void setTabOrder(std::initializer_list<QWidget*> controls);

signals:
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // The font's pixel height on a screen of `pixelsPerInch`.
    int fontHeightAt(int pixelsPerInch) const;
    void updateScrollRange();
    void fitToFrame();

    StoredLayout layout;
    bool fittedToFrame = false; // the outer size is fitted once the frame is known
};
