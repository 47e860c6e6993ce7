/*
 * Turns what a handler throws into a fault box.
 */
#include "handler_guard.h"

#include "fault_box.h"

#include <exception>

void runHandler(const std::function<void()>& handler)
{
    // Calling an empty std::function would throw std::bad_function_call and show a fault box.
    if (!handler)
        return;
    try {
        handler();
    } catch (const std::exception& fault) {
        showFaultBox(fault.what());
    } catch (...) {
        showFaultBox("Unknown exception");
    }
}
