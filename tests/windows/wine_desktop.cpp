// Keeps Wine's desktop open for a test run (scripts/wine_session.sh starts
// it, and ends it with the session). Wine closes the desktop a moment after
// the last program attached to it has gone, and every windowed program after
// that waits about a second for a new one to start: over a run of a hundred
// window tests, minutes. This program attaches to the desktop, shows no
// window and waits until it is killed.
#include <windows.h>

int main()
{
    GetDesktopWindow();
    Sleep(INFINITE);
    return 0;
}
