// What the page reports of the user, from web_page.js, to the peer that
// stands behind the element. Every call comes from the page's event loop.
#include "clickable_panel.h"
#include "image_control.h"
#include "web_controls.h"
#include "web_window.h"

#include <emscripten.h>

namespace {

// Buttons as the page numbers them (MouseEvent.button).
MouseButton buttonOf(int pageButton)
{
    switch (pageButton) {
    case 1:
        return MouseButton::Middle;
    case 2:
        return MouseButton::Right;
    default:
        return MouseButton::Left;
    }
}

// Keys held, as the page packs them: 1 Shift, 2 Ctrl, 4 Alt.
ShiftState shiftOf(int keys)
{
    return {(keys & 1) != 0, (keys & 2) != 0, (keys & 4) != 0};
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void lepravo_button_clicked(WebPushButton* button)
{
    button->clicked();
}

EMSCRIPTEN_KEEPALIVE void lepravo_panel_pressed(WebPanel* panel, int button)
{
    panel->panel().pressed(buttonOf(button));
}

EMSCRIPTEN_KEEPALIVE void lepravo_panel_released(WebPanel* panel, int button, int x, int y)
{
    panel->panel().released(buttonOf(button), {x, y});
}

// Assistive technology pressed it.
EMSCRIPTEN_KEEPALIVE void lepravo_panel_activated(WebPanel* panel)
{
    panel->panel().press();
}

EMSCRIPTEN_KEEPALIVE void lepravo_image_pressed(WebImage* image, int button, int keys, int x, int y)
{
    image->image().pressed(buttonOf(button), shiftOf(keys), {x, y});
}

EMSCRIPTEN_KEEPALIVE void lepravo_image_released(WebImage* image, int button, int keys, int x, int y,
                                                 int buttonsStillDown)
{
    image->image().released(buttonOf(button), shiftOf(keys), {x, y}, buttonsStillDown != 0);
}

EMSCRIPTEN_KEEPALIVE void lepravo_image_hold_lost(WebImage* image)
{
    image->image().holdLost();
}

EMSCRIPTEN_KEEPALIVE void lepravo_image_frame(WebImage* image)
{
    image->frame();
}

EMSCRIPTEN_KEEPALIVE void lepravo_window_density_changed(WebWindow* window)
{
    window->densityChanged();
}
}
