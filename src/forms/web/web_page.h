#pragma once

#include <cstddef>
#include <cstdint>

// The page's half of the web front end, written in JavaScript in
// web_page.js: the DOM elements that stand for the form layer's windows and
// controls. C++ knows each element by a handle that the page hands out; the
// page knows the C++ peer behind it by its address and calls back through the
// functions named lepravo_* (web_callbacks.cpp). Texts are UTF-8; places and
// sizes are device pixels of the page, whatever its zoom.
extern "C" {

// The kinds of control the page makes.
enum PageControlKind { pageEditBox = 0, pagePushButton = 1, pagePanel = 2, pageImage = 3 };

// A window: the page's region for a form, shown by page_show_window.
// `background` is 0xRRGGBB, or -1 for the system's window colour.
int page_create_window(void* peer, const char* caption, int background);
void page_show_window(int window);
void page_set_font_height(int window, int pixels);
// The extent the page's own scroll bars reach.
void page_set_scroll_range(int window, int width, int height);
// Tab and Shift+Tab go through these controls in turn (see WindowPeer).
void page_set_tab_order(int window, const int* controls, int count);

int page_create_control(int window, void* peer, int kind, const char* text);
void page_destroy_control(int control);
void page_set_geometry(int control, int left, int top, int width, int height);
void page_set_visible(int control, int visible);
void page_set_accessible_name(int control, const char* name);
void page_set_accessible_description(int control, const char* description);

// Edit boxes. The text is allocated with malloc, for the caller to free.
char* page_text(int control);
void page_set_text(int control, const char* text);
void page_set_color(int control, int rgb);
void page_set_alert(int control, int alert);

// Images: calls lepravo_image_frame for the image at the next frame; puts
// `width` x `height` RGBA pixels, row by row, at (left, top) of its canvas.
void page_request_frame(int image);
void page_put_pixels(int image, const std::uint8_t* rgba, int left, int top, int width, int height);

// The ratio of device pixels to CSS pixels, the page's zoom included.
double page_device_pixel_ratio();
// The file part of the page's address, unescaped; allocated with malloc.
char* page_address();
// The window's face as the page embeds it, a TrueType file allocated with
// malloc, `*length` bytes long.
std::uint8_t* page_face(std::size_t* length);

// The modal fault box (see FrontEnd::showFaultBox).
void page_show_fault_box(const char* caption, const char* text);
}
