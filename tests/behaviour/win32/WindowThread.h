#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

#include <windows.h>

#include "platform/Dialog.h"

// The thread that owns the windows, in the binding's own modal loops most of the time as in the
// program: it runs the tests in a thread of their own, does the work they hand it, runs their
// dialogs modally and counts the moments it finds nothing waiting in its queue.
class WindowThread {
public:
    WindowThread() = default;
    WindowThread(const WindowThread&) = delete;
    WindowThread& operator=(const WindowThread&) = delete;

    // In the thread that is to own the windows: serves them until `tests`, run in a thread of
    // their own, return; answers what they answered.
    int serve(const std::function<int()>& tests);

    bool isWindowThread() const { return GetCurrentThreadId() == m_threadId; }
    // Runs the work in the window thread and returns when it is done.
    void run(const std::function<void()>& work);

    // Starts the dialog's modal run and returns at once.
    void startModal(platform::Dialog& dialog);
    bool isRunning(platform::Dialog& dialog);
    // The run's result once it has ended; nothing if it does not end in time.
    std::optional<int> waitForEnd(platform::Dialog& dialog);

    // Returns once the window thread has found its queue empty twice since the call: whatever
    // input was given before has been handled, with all that it brought about. False when the
    // thread stays busy.
    bool settle();

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void countIdleMoment();
    void runModal(platform::Dialog& dialog);

    DWORD m_threadId = 0;
    HWND m_window = nullptr;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::uint64_t m_idleMoments = 0;
    // Every dialog started modally: its result once the run has ended.
    std::map<platform::Dialog*, std::optional<int>> m_runs;
};
