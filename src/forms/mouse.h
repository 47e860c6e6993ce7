#pragma once

// The pointer's buttons and the keys held with them, as handlers see them.

enum class MouseButton { Left, Right, Middle };

struct ShiftState {
    bool shift = false;
    bool control = false;
    bool alt = false;
    friend bool operator==(const ShiftState&, const ShiftState&) = default;
};
