// GoogleTest's main for the Windows test programs.
//
// Standard output goes out in binary mode: in text mode the C runtime ends
// every line with a carriage return, and ctest, which reads a program's list
// of cases line by line, would keep it in each test's name.
//
// --log-pixels=N runs the cases at a screen density of N pixels per inch.
// Windows (and Wine) reads the density from the user's registry when a
// program starts, so a program started at another one sets it there and runs
// itself again. Programs that use it run one at a time (see lepravo_add_test).
#include "test_density.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

std::optional<int> densityAsked;

constexpr const wchar_t* desktopKey = L"Control Panel\\Desktop";
constexpr const wchar_t* densityValue = L"LogPixels";
constexpr DWORD defaultDensity = 96;

std::optional<int> densityArgument(int argc, char** argv)
{
    constexpr const char* option = "--log-pixels=";
    for (int k = 1; k < argc; ++k) {
        if (std::strncmp(argv[k], option, std::strlen(option)) == 0)
            return std::atoi(argv[k] + std::strlen(option));
    }
    return std::nullopt;
}

// The density the registry gives programs that start now.
DWORD registeredDensity()
{
    DWORD density = defaultDensity;
    DWORD size = sizeof(density);
    RegGetValueW(HKEY_CURRENT_USER, desktopKey, densityValue, RRF_RT_REG_DWORD, nullptr, &density, &size);
    return density;
}

HANDLE inherited(DWORD standardHandle)
{
    const HANDLE handle = GetStdHandle(standardHandle);
    SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    return handle;
}

// Runs this program again, with the same command line and standard handles;
// returns its exit status.
int runAgain()
{
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = inherited(STD_INPUT_HANDLE);
    startup.hStdOutput = inherited(STD_OUTPUT_HANDLE);
    startup.hStdError = inherited(STD_ERROR_HANDLE);
    std::wstring commandLine = GetCommandLineW();
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                        &process)) {
        std::fprintf(stderr, "cannot run the test program again\n");
        return 1;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}

} // namespace

std::optional<int> requestedDensity()
{
    return densityAsked;
}

int main(int argc, char** argv)
{
    _setmode(_fileno(stdout), _O_BINARY);
    testing::InitGoogleTest(&argc, argv);
    densityAsked = densityArgument(argc, argv);
    if (densityAsked && static_cast<DWORD>(*densityAsked) != registeredDensity()) {
        const DWORD density = static_cast<DWORD>(*densityAsked);
        if (RegSetKeyValueW(HKEY_CURRENT_USER, desktopKey, densityValue, REG_DWORD, &density, sizeof(density)) !=
            ERROR_SUCCESS) {
            std::fprintf(stderr, "cannot set the screen density\n");
            return 1;
        }
        return runAgain();
    }
    return RUN_ALL_TESTS();
}
