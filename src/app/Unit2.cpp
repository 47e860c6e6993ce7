/*
 * Builds a window from fixed layout values and adds no controls, so its scroll range stays empty.
 */
#include "Unit2.h"

TForm2* Form2 = nullptr;

TForm2::TForm2()
    : Form({.caption = "Form2",
            .frame = {109, 302, 544, 375},
            .color = std::nullopt, // the platform's window colour
            .fontHeight = 13,
            .pixelsPerInch = 120,
            .textHeight = 16})
{
}
