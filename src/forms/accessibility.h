#pragma once

class QLineEdit;
class QWidget;

// What assistive technology (a screen reader, through Qt's bridge to the
// desktop's accessibility bus) learns of this layer's widgets beyond what Qt
// tells it by itself:
// - a form is a window (a frame on AT-SPI), named by its caption;
// - a clickable panel is a push button named by its caption, with one action,
//   press, which runs onClick as a click does: from the event loop, after the
//   request is answered, through the handler guard, and only while the panel
//   is visible and enabled; it still never takes the focus;
// - an image control with an accessible name is an image; one without shows
//   nothing and stays a filler;
// - a box made an alert by exposeAsAlert.
// Everything else keeps Qt's own interface.
//
// Installs the interface factory (once; again changes nothing) and gives
// `window` and its controls the interfaces above, replacing any that Qt made
// while a control was still being built. A form calls this as it shows.
void exposeToAssistiveTechnology(QWidget& window);

// Makes `box` an alert: role alert, named by its accessible name, with what it
// shows as its description, value and (read-only) text. Orca presents an
// alert as it becomes showing, description included. Call once, right after
// building the box.
void exposeAsAlert(QLineEdit& box);

// Tells assistive technology that `box`, made an alert, has been given a
// message: while it is visible, the alert becomes showing again, so the
// message is heard even when it is the one already shown. When the box was
// shown since its last message, Qt announced that showing already and this
// adds nothing. The keyboard focus does not move.
void announceAlert(QLineEdit& box);
