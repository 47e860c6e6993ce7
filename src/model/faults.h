#pragma once

#include <stdexcept>

// The two arithmetic faults. The model raises them and never catches them;
// the application object shows them to the user after the event handler ends.
class FloatingPointFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value too large for a 6-byte real.
class EOverflow : public FloatingPointFault {
public:
    EOverflow() : FloatingPointFault("Floating point overflow") {}
};

// A value that cannot be rounded into 32 bits.
class EInvalidOp : public FloatingPointFault {
public:
    EInvalidOp() : FloatingPointFault("Invalid floating point operation") {}
};
