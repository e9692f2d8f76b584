#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <windows.h>

#include "../Driver.h"

// Answers every message box of the thread that installs it with OK as it comes up, and records
// what the box shows, with what the test's context function tells at that moment: the box is
// about to take the focus, and the window under it still has it.
class MessageBoxAnswerer {
public:
    // In the thread whose message boxes are to be answered.
    void install();

    std::vector<behaviour::Message> messages();
    void clear();
    void recordContext(std::function<std::string()> context);

private:
    static LRESULT CALLBACK hook(int code, WPARAM wParam, LPARAM lParam);
    void answer(HWND box);

    std::mutex m_mutex;
    std::vector<behaviour::Message> m_messages;
    std::function<std::string()> m_context;
};
