#pragma once

// The Win32 front end's message loop, in a form the widget tests can drive.

// Dispatches every message waiting for this thread as the loop does, and
// returns once none is left; a quit message is left in the queue.
void processPendingMessages();
