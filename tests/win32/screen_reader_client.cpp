// What a screen reader learns of the real program through Microsoft Active
// Accessibility: a client in a process of its own, as a screen reader is,
// asking the program's windows for their objects and hearing its events out
// of context.
//
//     screen_reader_client PROGRAM.exe
//
// Each case starts the program afresh. Every check prints one line; the
// status is 1 if any failed.
#include <oleacc.h>
#include <windows.h>
#include <wrl/client.h>

#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <io.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using Microsoft::WRL::ComPtr;

const std::vector<std::wstring> presets = {L"1.1", L"0.001", L"0.99", L"0.0002", L"80", L"70", L"500"};
const std::wstring messageA = L" non va bene,scegli A fra 1 e 1.5, esclusi ";
const std::wstring messageB = L" non va bene,scegli B fra 0 e 1, esclusi ";
const std::vector<std::wstring> panels = {L"costanti", L"Condizioni iniziali", L"numero iterazioni"};
const std::vector<std::wstring> boxes = {L"A", L"B", L"C", L"F", L"conigli", L"volpi", L"iterazioni"}; // Edit1 to Edit7
const std::wstring alertName = L"messaggio di errore";
const std::wstring plotName = L"traiettoria di conigli e volpi";
// The run of the presets as the exact model of the Linux screen reader test
// (tests/e2e/screen_reader/exact_model.py), which shares nothing with the
// program, works it out.
const std::wstring presetsPlot = L"500 punti; conigli da 8 a 165, volpi da 61 a 156";
constexpr DWORD patience = 15000; // milliseconds the program has to do what it was asked

int failures = 0;

std::string utf8(const std::wstring& text)
{
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string converted(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), converted.data(), length, nullptr,
                        nullptr);
    return converted;
}

std::string quoted(const std::wstring& text)
{
    return "\"" + utf8(text) + "\"";
}

std::string count(std::size_t number)
{
    return std::to_string(number);
}

std::string roleText(LONG role)
{
    wchar_t text[80] = L"";
    GetRoleTextW(static_cast<DWORD>(role), text, 80);
    return utf8(text) + " (" + std::to_string(role) + ")";
}

bool check(bool passed, const std::string& what)
{
    std::printf("%s %s\n", passed ? "ok  " : "FAIL", what.c_str());
    std::fflush(stdout);
    if (!passed)
        ++failures;
    return passed;
}

// A check whose failure leaves nothing for the rest of its case to check.
struct CaseStopped {};
void require(bool passed, const std::string& what)
{
    if (!check(passed, what))
        throw CaseStopped{};
}

// Says what was read, and on failure what was wanted.
template <typename T, typename Show>
void checkEqual(const T& actual, const T& expected, const std::string& what, Show show)
{
    check(actual == expected, what + ": " + show(actual) + (actual == expected ? "" : ", wanted " + show(expected)));
}
void checkEqual(const std::wstring& actual, const std::wstring& expected, const std::string& what)
{
    checkEqual(actual, expected, what, quoted);
}

// Events, as the system passes them to this thread while it takes its messages.

struct Event {
    DWORD type; // EVENT_*
    HWND window;
    LONG object;
    LONG child;
};
DWORD heardProcess = 0; // whose events are heard
std::vector<Event> heard;

void CALLBACK hear(HWINEVENTHOOK, DWORD type, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    DWORD source = 0;
    GetWindowThreadProcessId(window, &source);
    if (source == heardProcess)
        heard.push_back({type, window, object, child});
}

std::vector<Event> heardOf(DWORD type)
{
    std::vector<Event> found;
    for (const Event& event : heard)
        if (event.type == type)
            found.push_back(event);
    return found;
}

void pump()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

bool waitFor(const std::function<bool()>& condition)
{
    const ULONGLONG deadline = GetTickCount64() + patience;
    for (;;) {
        pump();
        if (condition())
            return true;
        if (GetTickCount64() > deadline)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

// Active Accessibility's objects.

VARIANT whole()
{
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

using TextQuestion = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR*);

std::wstring textOf(IAccessible& object, TextQuestion question)
{
    BSTR text = nullptr;
    if (FAILED((object.*question)(whole(), &text)) || !text)
        return {};
    std::wstring copy(text, SysStringLen(text));
    SysFreeString(text);
    return copy;
}
std::wstring nameOf(IAccessible& object)
{
    return textOf(object, &IAccessible::get_accName);
}
std::wstring valueOf(IAccessible& object)
{
    return textOf(object, &IAccessible::get_accValue);
}
std::wstring descriptionOf(IAccessible& object)
{
    return textOf(object, &IAccessible::get_accDescription);
}
std::wstring defaultActionOf(IAccessible& object)
{
    return textOf(object, &IAccessible::get_accDefaultAction);
}

LONG integerOf(IAccessible& object, HRESULT (STDMETHODCALLTYPE IAccessible::*question)(VARIANT, VARIANT*))
{
    VARIANT answer{};
    if (FAILED((object.*question)(whole(), &answer)) || answer.vt != VT_I4) {
        VariantClear(&answer);
        return -1;
    }
    return answer.lVal;
}
LONG roleOf(IAccessible& object)
{
    return integerOf(object, &IAccessible::get_accRole);
}
bool hasState(IAccessible& object, LONG state)
{
    const LONG states = integerOf(object, &IAccessible::get_accState);
    return states != -1 && (states & state) != 0;
}

ComPtr<IAccessible> objectOf(HWND window, LONG which = OBJID_CLIENT)
{
    ComPtr<IAccessible> object;
    AccessibleObjectFromWindow(window, static_cast<DWORD>(which), __uuidof(IAccessible),
                               reinterpret_cast<void**>(object.GetAddressOf()));
    return object;
}

// The control of the window's that a screen reader knows by `name` and, if
// given, `role`.
struct Found {
    HWND window = nullptr;
    ComPtr<IAccessible> object;
};

BOOL CALLBACK collect(HWND child, LPARAM into)
{
    reinterpret_cast<std::vector<HWND>*>(into)->push_back(child);
    return TRUE;
}

std::vector<Found> everyNamed(HWND window, std::optional<LONG> role, const std::wstring& name)
{
    std::vector<HWND> children;
    EnumChildWindows(window, collect, reinterpret_cast<LPARAM>(&children));
    std::vector<Found> found;
    for (HWND child : children) {
        ComPtr<IAccessible> object = objectOf(child);
        if (object && (!role || roleOf(*object.Get()) == *role) && nameOf(*object.Get()) == name)
            found.push_back({child, object});
    }
    return found;
}

std::string described(std::optional<LONG> role, const std::wstring& name)
{
    return (role ? "control of role " + roleText(*role) : std::string("control")) + " named " + quoted(name);
}

// Stops the case, saying so, unless there is exactly one.
Found find(HWND window, std::optional<LONG> role, const std::wstring& name)
{
    std::vector<Found> found = everyNamed(window, role, name);
    if (found.size() != 1)
        require(false, "exactly one " + described(role, name) + ": found " + std::to_string(found.size()));
    return found.front();
}

// The program, started afresh, with the events it raises heard from then on.
class Program {
public:
    explicit Program(const std::wstring& path)
    {
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        std::wstring commandLine = L"\"" + path + L"\"";
        require(CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                               &startup, &process),
                "the program starts");
        // Wine passes on no event to a hook for one process: the hooks take
        // every process's, and hear() keeps the program's.
        heardProcess = process.dwProcessId;
        for (const DWORD type : {EVENT_SYSTEM_ALERT, EVENT_OBJECT_DESCRIPTIONCHANGE})
            hooks.push_back(SetWinEventHook(type, type, nullptr, hear, 0, 0, WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS));
        require(waitFor([this] { return (mainWindow = shownWindow()) != nullptr; }), "the program's window shows");
    }
    ~Program()
    {
        for (HWINEVENTHOOK hook : hooks)
            UnhookWinEvent(hook);
        if (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(process.hProcess, 1);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        heard.clear();
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    HWND window() const { return mainWindow; }
    Found find(std::optional<LONG> role, const std::wstring& name) const { return ::find(mainWindow, role, name); }
    // Says whether there is exactly one.
    void checkOne(LONG role, const std::wstring& name) const
    {
        const std::size_t found = everyNamed(mainWindow, role, name).size();
        check(found == 1, "there is a " + described(role, name) + (found == 1 ? "" : ": found " + std::to_string(found)));
    }
    // "grafico" is the system's own button, whose role Wine does not tell.
    Found grafico() const { return find(std::nullopt, L"grafico"); }

    // Waits until the program has handled what it was sent before, and this
    // thread has heard what it raised meanwhile. The program raises its
    // events as it handles its messages; the system queues them for this
    // thread at once.
    void settle() const
    {
        SendMessageTimeoutW(mainWindow, WM_NULL, 0, 0, SMTO_NORMAL, patience, nullptr);
        pump();
    }

    // Closes the window as its close box does; the program's exit status.
    std::optional<DWORD> close()
    {
        PostMessageW(mainWindow, WM_CLOSE, 0, 0);
        DWORD status = 0;
        if (!waitFor([this] { return WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0; }) ||
            !GetExitCodeProcess(process.hProcess, &status))
            return std::nullopt;
        return status;
    }

private:
    static BOOL CALLBACK consider(HWND window, LPARAM program)
    {
        auto& self = *reinterpret_cast<Program*>(program);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        wchar_t title[32] = L"";
        GetWindowTextW(window, title, 32);
        if (owner == self.process.dwProcessId && IsWindowVisible(window) && std::wstring(title) == L"lepravo") {
            self.candidate = window;
            return FALSE;
        }
        return TRUE;
    }
    HWND shownWindow()
    {
        candidate = nullptr;
        EnumWindows(consider, reinterpret_cast<LPARAM>(this));
        return candidate;
    }

    PROCESS_INFORMATION process{};
    std::vector<HWINEVENTHOOK> hooks;
    HWND mainWindow = nullptr;
    HWND candidate = nullptr; // of shownWindow()'s search
};

// Wine's own object for a button offers no default action: "grafico" is
// clicked, as the keyboard or the mouse would, in the program's own time.
void click(const Found& button)
{
    PostMessageW(button.window, BM_CLICK, 0, 0);
}

void press(const Found& control)
{
    const HRESULT result = control.object->accDoDefaultAction(whole());
    require(SUCCEEDED(result), "the default action of " + quoted(nameOf(*control.object.Get())) + " is done");
}

std::vector<std::wstring> boxTexts(const Program& program)
{
    std::vector<std::wstring> texts;
    for (const std::wstring& name : boxes)
        texts.push_back(valueOf(*program.find(ROLE_SYSTEM_TEXT, name).object.Get()));
    return texts;
}

// The cases.

void checkRolesOfTheControls(const Program& program)
{
    program.checkOne(ROLE_SYSTEM_ALERT, alertName);
    const Found alert = program.find(ROLE_SYSTEM_ALERT, alertName);
    check(hasState(*alert.object.Get(), STATE_SYSTEM_INVISIBLE), "the alert is invisible at start");

    for (const std::wstring& name : panels) {
        program.checkOne(ROLE_SYSTEM_PUSHBUTTON, name);
        const Found panel = program.find(ROLE_SYSTEM_PUSHBUTTON, name);
        checkEqual(defaultActionOf(*panel.object.Get()), L"Press", "panel " + quoted(name) + "'s default action");
        check(!hasState(*panel.object.Get(), STATE_SYSTEM_FOCUSABLE),
              "panel " + quoted(name) + " stays out of the focus order");
    }

    for (const std::wstring& name : boxes)
        program.checkOne(ROLE_SYSTEM_TEXT, name);

    program.checkOne(ROLE_SYSTEM_GRAPHIC, plotName);
    const Found plot = program.find(ROLE_SYSTEM_GRAPHIC, plotName);
    checkEqual(descriptionOf(*plot.object.Get()), L"nessun punto", "the plot's description before any run");
}

void rolesOfTheWindowAndItsControls(const std::wstring& path)
{
    Program program(path);
    // What was read is let go before the program goes, as a screen reader
    // lets go of what it no longer reads.
    {
        const ComPtr<IAccessible> window = objectOf(program.window());
        require(window != nullptr, "the main window has an object");
        checkEqual(nameOf(*window.Get()), L"lepravo", "the main window's name, its title");
        program.checkOne(ROLE_SYSTEM_CLIENT, L"grafico"); // what Wine's own object says of a button
        checkRolesOfTheControls(program);
    }
    const std::optional<DWORD> status = program.close();
    check(status == 0u, "the program ends normally when its window closes");
}

void eachMessageIsAnnouncedWhileFocusStays(const std::wstring& path)
{
    Program program(path);
    const Found grafico = program.grafico();
    const Found alert = program.find(ROLE_SYSTEM_ALERT, alertName);
    require(hasState(*grafico.object.Get(), STATE_SYSTEM_FOCUSED), "\"grafico\" has the focus at start");
    struct Step {
        const char* name;
        std::optional<std::wstring> newA; // typed into A before grafico is pressed
        std::wstring message;
    };
    const Step steps[] = {
        {"right after start", std::nullopt, messageA},
        {"a new message in the box already shown", L"1.1", messageB},
        {"the same message again", std::nullopt, messageB},
    };
    for (const Step& step : steps) {
        const std::string prefix = std::string(step.name) + ": ";
        if (step.newA)
            SendMessageW(program.find(ROLE_SYSTEM_TEXT, L"A").window, WM_SETTEXT, 0,
                         reinterpret_cast<LPARAM>(step.newA->c_str()));
        heard.clear();
        click(grafico);
        if (!check(waitFor([] { return !heardOf(EVENT_SYSTEM_ALERT).empty(); }), prefix + "an alert is raised"))
            continue;
        program.settle();
        const std::vector<Event> alerts = heardOf(EVENT_SYSTEM_ALERT);
        checkEqual(alerts.size(), std::size_t{1}, prefix + "alerts heard", count);
        ComPtr<IAccessible> announced;
        VARIANT child{};
        require(SUCCEEDED(AccessibleObjectFromEvent(alerts.front().window, static_cast<DWORD>(alerts.front().object),
                                                    static_cast<DWORD>(alerts.front().child), &announced, &child)),
                prefix + "the alert's object is reached from its event");
        VariantClear(&child);
        checkEqual(roleOf(*announced.Get()), LONG{ROLE_SYSTEM_ALERT}, prefix + "the alert's role", roleText);
        checkEqual(nameOf(*announced.Get()), alertName, prefix + "the alert's name");
        checkEqual(valueOf(*announced.Get()), step.message, prefix + "the alert's value");
        check(hasState(*grafico.object.Get(), STATE_SYSTEM_FOCUSED), prefix + "the focus stays on \"grafico\"");
        check(!hasState(*alert.object.Get(), STATE_SYSTEM_FOCUSED), prefix + "the alert does not take the focus");
    }
}

void presetsPressedThroughTheirActionsThenThePlotIsDescribed(const std::wstring& path)
{
    Program program(path);
    const Found grafico = program.grafico();
    const Found alert = program.find(ROLE_SYSTEM_ALERT, alertName);
    const Found plot = program.find(ROLE_SYSTEM_GRAPHIC, plotName);

    // A fault first, so that the good run has a message to take away.
    click(grafico);
    require(waitFor([&] { return !hasState(*alert.object.Get(), STATE_SYSTEM_INVISIBLE); }),
            "the alert shows after a run of the empty boxes");

    for (const std::wstring& name : panels)
        press(program.find(ROLE_SYSTEM_PUSHBUTTON, name));
    check(waitFor([&] { return boxTexts(program) == presets; }), "the panels' actions fill the boxes with the presets");

    heard.clear();
    click(grafico);
    const bool described = waitFor([&] {
        for (const Event& event : heardOf(EVENT_OBJECT_DESCRIPTIONCHANGE))
            if (event.window == plot.window && event.object == OBJID_CLIENT && event.child == CHILDID_SELF)
                return true;
        return false;
    });
    check(described, "the plot's description changes after the run");
    program.settle();
    checkEqual(descriptionOf(*plot.object.Get()), presetsPlot, "the plot's description");
    check(hasState(*alert.object.Get(), STATE_SYSTEM_INVISIBLE), "the good run hides the alert");
    checkEqual(heardOf(EVENT_SYSTEM_ALERT).size(), std::size_t{0}, "alerts heard as it hides",
               count);
    check(hasState(*grafico.object.Get(), STATE_SYSTEM_FOCUSED), "the focus stays on \"grafico\"");
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    _setmode(_fileno(stdout), _O_BINARY); // lines end in \n alone, as ctest shows them
    if (argc != 2) {
        std::fprintf(stderr, "usage: screen_reader_client PROGRAM.exe\n");
        return 2;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const std::pair<const char*, void (*)(const std::wstring&)> cases[] = {
        {"roles of the window and its controls", rolesOfTheWindowAndItsControls},
        {"each message is announced while the focus stays", eachMessageIsAnnouncedWhileFocusStays},
        {"presets pressed through their actions, then the plot is described",
         presetsPressedThroughTheirActionsThenThePlotIsDescribed},
    };
    for (const auto& [name, run] : cases) {
        std::printf("# %s\n", name);
        try {
            run(argv[1]);
        } catch (const CaseStopped&) {
        }
    }
    CoUninitialize();
    std::printf("%d failed\n", failures);
    return failures == 0 ? 0 : 1;
}
