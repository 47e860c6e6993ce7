/*
 * Answers screen readers for a control by wrapping the system's accessible object. The control's
 * messages come through handled(), which makes the wrapper at the first request for the client
 * object and keeps it for later ones. The wrapper looks up the control's facts at each call, so a
 * changed fact shows without rebuilding it, and it forwards what the facts leave open. A default
 * action goes through the message queue and back into handled(). The destructor detaches the
 * wrapper, which a client may hold for longer.
 */
#include "win32_accessible.h"

#include <utility>

namespace {

// Posted to a control for its default action; private to this program.
UINT defaultActionMessage()
{
    static const UINT message = RegisterWindowMessageW(L"LepravoAccessibleDefaultAction");
    return message;
}

bool isWhole(const VARIANT& child)
{
    // Only CHILDID_SELF, which is 0, means the control itself; a request about part 1, say, goes
    // to the system's object.
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The answer is a fresh BSTR for the caller to free. When memory runs out, `answer` is left null
// and the result says so.
HRESULT stringAnswer(const std::wstring& text, BSTR* answer)
{
    if (!answer)
        return E_POINTER;
    *answer = SysAllocString(text.c_str());
    return *answer ? S_OK : E_OUTOFMEMORY;
}

} // namespace

// The system's object for the control's window, asked for everything but the
// facts its owner knows of the control as a whole. Once the owner has gone,
// every call fails.
class AccessibleObject final : public IAccessible {
public:
    // Takes over the caller's reference to `systems` without adding one; forget() or the
    // destructor gives it back.
    AccessibleObject(const Win32Accessible& facts, IAccessible* systems) : owner(&facts), standard(systems)
    {
    }

    // `standard` is cleared as it is released, so the destructor does not release it a second
    // time. From here on factsOf() gives null and forwarded() gives CO_E_OBJNOTCONNECTED.
    void forget()
    {
        owner = nullptr;
        std::exchange(standard, nullptr)->Release();
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID wanted, void** found) override
    {
        if (!found)
            return E_POINTER;
        if (wanted != __uuidof(IUnknown) && wanted != __uuidof(IDispatch) && wanted != __uuidof(IAccessible)) {
            *found = nullptr;
            return E_NOINTERFACE;
        }
        *found = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The count is kept in a local because `references` is gone once the object has deleted
        // itself.
        const ULONG left = --references;
        if (left == 0)
            delete this;
        return left;
    }

    // Late binding would reach the system's answers, not ours: it is not offered.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        if (!count)
            return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        if (const AccessibleFacts* facts = factsOf(child); facts && !facts->name.empty())
            return stringAnswer(facts->name, name);
        return forwarded(&IAccessible::get_accName, child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        if (const AccessibleFacts* facts = factsOf(child); facts && !facts->description.empty())
            return stringAnswer(facts->description, description);
        return forwarded(&IAccessible::get_accDescription, child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        // `!facts->role` below asks whether a role was set, not whether its value is 0.
        const AccessibleFacts* facts = factsOf(child);
        if (!facts || !facts->role)
            return forwarded(&IAccessible::get_accRole, child, role);
        if (!role)
            return E_POINTER;
        role->vt = VT_I4;
        role->lVal = *facts->role;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        // The system's answer comes first because only two of its bits may change: for a control
        // that is not focusable, 0x100004 (focusable and focused) becomes 0, and the other bits
        // stay. `state` is read only after success, and changed only if it holds a number.
        const HRESULT result = forwarded(&IAccessible::get_accState, child, state);
        const AccessibleFacts* facts = factsOf(child);
        if (SUCCEEDED(result) && facts && !facts->focusable && state->vt == VT_I4)
            state->lVal &= ~(STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED);
        return result;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        if (const AccessibleFacts* facts = factsOf(child); facts && !facts->action.empty())
            return stringAnswer(facts->action, action);
        return forwarded(&IAccessible::get_accDefaultAction, child, action);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        const AccessibleFacts* facts = factsOf(child);
        if (!facts || facts->action.empty())
            return forwarded(&IAccessible::accDoDefaultAction, child);
        // S_OK means only that the request was passed on: the action runs later, when the
        // control's window gets the message.
        owner->requestDefaultAction();
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        return forwarded(&IAccessible::get_accValue, child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override
    {
        return forwarded(&IAccessible::get_accParent, parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override
    {
        return forwarded(&IAccessible::get_accChildCount, count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** found) override
    {
        return forwarded(&IAccessible::get_accChild, child, found);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override
    {
        return forwarded(&IAccessible::get_accHelp, child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override
    {
        return forwarded(&IAccessible::get_accHelpTopic, file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override
    {
        return forwarded(&IAccessible::get_accKeyboardShortcut, child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focused) override
    {
        return forwarded(&IAccessible::get_accFocus, focused);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selected) override
    {
        return forwarded(&IAccessible::get_accSelection, selected);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG how, VARIANT child) override
    {
        return forwarded(&IAccessible::accSelect, how, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override
    {
        return forwarded(&IAccessible::accLocation, left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override
    {
        return forwarded(&IAccessible::accNavigate, direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* found) override
    {
        return forwarded(&IAccessible::accHitTest, x, y, found);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override
    {
        return forwarded(&IAccessible::put_accName, child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return forwarded(&IAccessible::put_accValue, child, value);
    }

private:
    // Private, so that the object ends only through Release() and cannot be deleted from outside
    // or put on the stack.
    ~AccessibleObject()
    {
        if (standard)
            standard->Release();
    }

    // The owner's facts when `child` is the control as a whole and the
    // owner is still there.
    const AccessibleFacts* factsOf(const VARIANT& child) const
    {
        // The result points into the owner, so it is fetched afresh for each call and not kept.
        return owner && isWhole(child) ? &owner->facts() : nullptr;
    }

    template <typename Method, typename... Arguments>
    HRESULT forwarded(Method method, Arguments... arguments)
    {
        return standard ? (standard->*method)(arguments...) : CO_E_OBJNOTCONNECTED;
    }

    const Win32Accessible* owner; // none once it has gone
    IAccessible* standard; // the system's object; none once the owner has gone
    // Starts at 1 for the Win32Accessible that makes the object, which gives that reference up in
    // its destructor.
    ULONG references = 1;
};

Win32Accessible::Win32Accessible(HWND handle) : control(handle) {}

// The order matters. forget() comes first, so that a call arriving during the disconnection finds
// no owner; then the clients in other processes are cut off. The reference held here goes last,
// because both steps need the object alive. If no client ever asked, there is nothing to undo.
Win32Accessible::~Win32Accessible()
{
    if (!object)
        return;
    object->forget();
    CoDisconnectObject(object, 0);
    object->Release();
}

void Win32Accessible::setDescription(const std::wstring& description)
{
    if (description == known.description)
        return;
    // Stored before the event is raised, so that a client asking in response gets the new text.
    known.description = description;
    notify(EVENT_OBJECT_DESCRIPTIONCHANGE);
}

// The name and `act` belong together: with an empty name the wrapper forwards accDoDefaultAction
// to the system's object and never asks for `act`.
void Win32Accessible::setDefaultAction(const std::wstring& name, std::function<void()> act)
{
    known.action = name;
    defaultAction = std::move(act);
}

void Win32Accessible::notify(DWORD event) const
{
    NotifyWinEvent(event, control, OBJID_CLIENT, CHILDID_SELF);
}

std::optional<LRESULT> Win32Accessible::handled(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == defaultActionMessage() && defaultAction) {
        defaultAction();
        return 0;
    }
    // The object identifier is a 32-bit value, whatever the width of lParam.
    if (message != WM_GETOBJECT || static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT))
        return std::nullopt;
    // If the system's object cannot be had, nothing is stored: the window handles this request
    // itself, and the next one tries again.
    if (!object) {
        void* standard = nullptr;
        if (FAILED(CreateStdAccessibleObject(control, OBJID_CLIENT, __uuidof(IAccessible), &standard)))
            return std::nullopt;
        object = new AccessibleObject(*this, static_cast<IAccessible*>(standard));
    }
    // LresultFromObject takes what references the client needs, so the one in `object` still
    // belongs to this class.
    return LresultFromObject(__uuidof(IAccessible), wParam, object);
}

void Win32Accessible::requestDefaultAction() const
{
    PostMessageW(control, defaultActionMessage(), 0, 0);
}
