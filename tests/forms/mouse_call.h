#pragma once
// What an image control's mouse handler was called with, for the tests to
// record and compare.
#include "geometry.h"
#include "mouse.h"

#include <ostream>

struct MouseCall {
    MouseButton button;
    ShiftState shift;
    Point at;
    friend bool operator==(const MouseCall&, const MouseCall&) = default;
    friend std::ostream& operator<<(std::ostream& out, const MouseCall& call)
    {
        return out << "{button " << static_cast<int>(call.button) << ", shift " << call.shift.shift
                   << call.shift.control << call.shift.alt << ", at " << call.at.x << "," << call.at.y << "}";
    }
};
