#pragma once

#include <functional>

// Runs one event handler of the program. This is the one place where an
// exception that escapes a handler is caught: the rest of the handler is
// skipped, nothing is undone, the fault box shows the exception's what(), and
// the program goes on. No exception ever reaches the toolkit's event loop.
void runHandler(const std::function<void()>& handler);
