#pragma once

#include <string>
#include <vector>

#include <windows.h>

// The program under test, started by the driver and looked at from outside, as a user's tools
// would: its windows found by class and control id, texts read with the messages every control
// answers across processes.
class RemoteProgram {
public:
    explicit RemoteProgram(const std::wstring& path);
    ~RemoteProgram();
    RemoteProgram(const RemoteProgram&) = delete;
    RemoteProgram& operator=(const RemoteProgram&) = delete;

    // The exit status once the program has ended by itself within the deadline; -1 otherwise.
    long waitForExit(DWORD milliseconds);

    // Visible top-level windows of the program in the window class `className`.
    std::vector<HWND> topLevelWindows(const wchar_t* className) const;
    HWND focusedWindow() const;

    // Tab `index`'s rectangle in the tab control's client coordinates, read
    // through the program's own memory, since a rectangle cannot cross processes in a message.
    RECT tabItemRect(HWND tabControl, int index) const;

private:
    PROCESS_INFORMATION m_process{};
};

// What any window says its text is; a combo box answers its edit field's.
std::wstring textOf(HWND window);
