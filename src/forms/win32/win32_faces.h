#pragma once

#include "win32_gdi.h"

// The faces of the windows and of their drawing surfaces: the classic dialog
// face "MS Sans Serif", for which the layouts were drawn. Its "0" is 13 pixels
// high at 96 pixels per inch and 16 at 120.

// The window's face with characters `pixels` high (cell height less internal
// leading, as a layout's font height gives it).
GdiObject<HFONT> windowFace(int pixels);

// The face a canvas writes in: 8 points on a screen of `pixelsPerInch`.
GdiObject<HFONT> surfaceFace(int pixelsPerInch);

// Pixels per inch of the screen, as the system gives them to a DPI-aware
// program.
int screenPixelsPerInch();

// The height of a line of "0" in `face`.
int lineHeightOf(HFONT face);
