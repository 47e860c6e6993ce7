#pragma once

#include <oleacc.h>
#include <windows.h>

#include <functional>
#include <optional>
#include <string>

class AccessibleObject;

// What a control of ours says of itself to a screen reader.
struct AccessibleFacts {
    std::optional<LONG> role; // ROLE_SYSTEM_*; none leaves the system's
    std::wstring name;        // empty leaves the system's
    std::wstring description; // likewise
    bool focusable = true;    // false: never STATE_SYSTEM_FOCUSABLE, whatever the system's object says
    std::wstring action;      // the default action's name; empty leaves the system's
};

// A control's object for Microsoft Active Accessibility: the system's own
// object for the control's window, with the facts set here in place of its
// answers about the control as a whole. The control's window procedure gives
// every message to handled() first. All of it runs on the window's thread.
class Win32Accessible {
public:
    explicit Win32Accessible(HWND control);
    // The object forgets the control: whoever still holds it gets errors, and
    // clients in other processes are cut off.
    ~Win32Accessible();
    Win32Accessible(const Win32Accessible&) = delete;
    Win32Accessible& operator=(const Win32Accessible&) = delete;

    const AccessibleFacts& facts() const { return known; }
    void setRole(std::optional<LONG> role) { known.role = role; }
    void setName(const std::wstring& name) { known.name = name; }
    // A new description raises EVENT_OBJECT_DESCRIPTIONCHANGE.
    void setDescription(const std::wstring& description);
    void setFocusable(bool focusable) { known.focusable = focusable; }
    // The default action called `name`. A client's accDoDefaultAction only
    // posts a message to the control; `act` runs when the window gets it, in
    // the program's own time rather than inside the client's call.
    void setDefaultAction(const std::wstring& name, std::function<void()> act);

    // Raises `event` (EVENT_*) for the control as a whole.
    void notify(DWORD event) const;

    // WM_GETOBJECT for the control's client object gets this object, and the
    // default action's message runs it; other messages get nothing, and the
    // window handles them as before.
    std::optional<LRESULT> handled(UINT message, WPARAM wParam, LPARAM lParam);
    // From the object: a client asked for the default action.
    void requestDefaultAction() const;

private:
    HWND control;
    AccessibleFacts known;
    std::function<void()> defaultAction;
    AccessibleObject* object = nullptr; // made at the first question; one reference is this one's
};
