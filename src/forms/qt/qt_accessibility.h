#pragma once

class QLineEdit;
class QWidget;

// What assistive technology (a screen reader, through Qt's bridge to the
// desktop's accessibility bus) learns of the form layer's controls beyond
// what Qt tells it by itself:
// - a window is a window (a frame on AT-SPI), named by its caption;
// - a panel is a push button named by its caption, with one action, press,
//   which reaches ClickablePanel::press as a click does: from the event loop,
//   after the request is answered, and only while the panel is visible and
//   enabled; it still never takes the focus;
// - an image with an accessible name is an image; one without shows nothing
//   and stays a filler;
// - an edit box made an alert by exposeAsAlert.
// Everything else keeps Qt's own interface.
//
// Installs the interface factory (once; again changes nothing) and gives
// `window` and its controls the interfaces above, replacing any that Qt made
// while a control was still being built. A window calls this as it shows.
void exposeToAssistiveTechnology(QWidget& window);

// Makes `box` an alert, or a plain edit box again. An alert is a
// notification named by its accessible name, with what it shows as its
// description, value and (read-only) text; Orca speaks a notification as it
// becomes showing, text included, and Qt tells it so whenever the box is
// shown.
void exposeAsAlert(QLineEdit& box, bool alert);

// After `box`'s text was set: when it is an alert, its description changes
// with it, and when it is visible it becomes showing again, so the text is
// heard even when it is the one already shown.
// When the box was shown since its text was last set, Qt's own announcement
// of that showing carries the new text, and this adds nothing. The keyboard
// focus does not move.
void announceAlert(QLineEdit& box);
