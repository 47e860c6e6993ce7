#pragma once

#include <string>
#include <string_view>

// The application title: the executable's file name without its folder, cut
// at its first ".", every character after the first in lower case. Both "/"
// and "\" end a folder.
std::string applicationTitle(std::string_view executablePath);

// The text of a fault box: the message, with "." appended when its last
// character sorts after "." (so "Floating point overflow" gains one and a
// message ending in a space does not).
std::string faultBoxText(std::string_view message);

// Shows the modal fault box for `message` through the front end: stop icon,
// one OK button, the application title of this executable as caption. Every
// other window of the program is disabled until it is closed; the keyboard
// focus then goes back where it was.
void showFaultBox(std::string_view message);
