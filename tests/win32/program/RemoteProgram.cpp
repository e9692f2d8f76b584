/*
 * Launches a program as a child process and observes it from outside. The constructor stores the
 * process and thread handles and ids, and the later queries rest on them: waiting uses the process
 * handle, window search the process id, focus the thread id. The destructor ends the process if it
 * still runs, so the object's lifetime bounds the program's.
 */
#include "RemoteProgram.h"

#include <commctrl.h>
#include <stdexcept>

namespace {

struct Search {
    DWORD processId;
    const wchar_t* className;
    std::vector<HWND> found;
};

BOOL CALLBACK collect(HWND window, LPARAM data) {
    auto& search = *reinterpret_cast<Search*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t className[64] = {};
    // Holds at most 63 characters, so a longer class name is cut and cannot match.
    GetClassNameW(window, className, 64);
    if (owner == search.processId && IsWindowVisible(window) &&
        lstrcmpW(className, search.className) == 0)
        search.found.push_back(window);
    // TRUE keeps the enumeration going, so all matches are gathered, not just the first.
    return TRUE;
}

} // namespace

RemoteProgram::RemoteProgram(const std::wstring& path) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // The quotes keep a path with spaces in one argument. CreateProcessW may write into the
    // command line, hence a mutable string.
    std::wstring commandLine = L"\"" + path + L"\"";
    if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &m_process))
        throw std::runtime_error("cannot start the program");
}

RemoteProgram::~RemoteProgram() {
    // A zero timeout polls without waiting.
    if (WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT)
        TerminateProcess(m_process.hProcess, 99);
    CloseHandle(m_process.hThread);
    CloseHandle(m_process.hProcess);
}

long RemoteProgram::waitForExit(DWORD milliseconds) {
    if (WaitForSingleObject(m_process.hProcess, milliseconds) != WAIT_OBJECT_0)
        return -1;
    DWORD status = 0;
    GetExitCodeProcess(m_process.hProcess, &status);
    return static_cast<long>(status);
}

std::vector<HWND> RemoteProgram::topLevelWindows(const wchar_t* className) const {
    Search search{m_process.dwProcessId, className, {}};
    EnumWindows(&collect, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND RemoteProgram::focusedWindow() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(m_process.dwThreadId, &info);
    return info.hwndFocus;
}

RECT RemoteProgram::tabItemRect(HWND tabControl, int index) const {
    RECT rect{};
    void* remote = VirtualAllocEx(m_process.hProcess, nullptr, sizeof rect,
                                  MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (!remote)
        return rect;
    // SendMessageW returns after the control has filled the buffer, so the read below finds the
    // rectangle there.
    SendMessageW(tabControl, TCM_GETITEMRECT, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(remote));
    ReadProcessMemory(m_process.hProcess, remote, &rect, sizeof rect, nullptr);
    VirtualFreeEx(m_process.hProcess, remote, 0, MEM_RELEASE);
    return rect;
}

std::wstring textOf(HWND window) {
    const auto length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    // One more for the terminating null: "OK" gives length 2, a buffer of 3 and 2 copied, which
    // the resize keeps.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied =
        SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}
