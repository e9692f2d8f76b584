/*
 * Lets a test thread drive dialogs owned by another thread through a message-only window. serve()
 * creates that window, starts the tests and pumps messages; the tests' requests arrive as sent or
 * posted messages, which procedure() turns into calls. Because a modal loop dispatches to windows
 * as well, requests and timer ticks still get through while doModal() is running. Run results and
 * the idle count pass back under m_mutex, with m_changed waking the waiting test.
 */
#include "WindowThread.h"

#include <chrono>
#include <thread>

namespace {

constexpr UINT doWork = WM_APP;
constexpr UINT startModalRun = WM_APP + 1;
constexpr UINT testsDone = WM_APP + 2;
constexpr UINT_PTR idleTimer = 1;
// The shortest period the system's timers have.
constexpr UINT idleTimerPeriod = USER_TIMER_MINIMUM;
constexpr auto patience = std::chrono::seconds(30);

// Messages of these kinds outrank a timer's: while one waits, the thread has work to do.
constexpr UINT busy = QS_INPUT | QS_POSTMESSAGE | QS_SENDMESSAGE | QS_HOTKEY;

} // namespace

int WindowThread::serve(const std::function<int()>& tests) {
    m_threadId = GetCurrentThreadId();
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"VelkCalcTestWindowThread";
    RegisterClassW(&windowClass);
    m_window = CreateWindowW(windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                             windowClass.hInstance, nullptr);
    SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // A timer's message comes only when no other waits: each one tells that the queue was empty.
    SetTimer(m_window, idleTimer, idleTimerPeriod, nullptr);

    int result = 1;
    std::thread testThread([&] {
        result = tests();
        // Posted to the window because PostQuitMessage here would end the test thread's queue, not
        // the loop below.
        PostMessageW(m_window, testsDone, 0, 0);
    });
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    testThread.join();
    DestroyWindow(m_window);
    return result;
}

void WindowThread::run(const std::function<void()>& work) {
    // SendMessageW returns only after procedure() has called the work, so a pointer to the
    // caller's object is enough.
    if (isWindowThread())
        work();
    else
        SendMessageW(m_window, doWork, 0, reinterpret_cast<LPARAM>(&work));
}

void WindowThread::startModal(platform::Dialog& dialog) {
    {
        const std::lock_guard lock(m_mutex);
        // An empty entry means running; it is made before the post so that isRunning() is true at
        // once and no earlier result is taken for this run's.
        m_runs[&dialog].reset();
    }
    PostMessageW(m_window, startModalRun, 0, reinterpret_cast<LPARAM>(&dialog));
}

bool WindowThread::isRunning(platform::Dialog& dialog) {
    const std::lock_guard lock(m_mutex);
    const auto run = m_runs.find(&dialog);
    return run != m_runs.end() && !run->second;
}

std::optional<int> WindowThread::waitForEnd(platform::Dialog& dialog) {
    std::unique_lock lock(m_mutex);
    m_changed.wait_for(lock, patience, [&] { return m_runs[&dialog].has_value(); });
    const std::optional<int> result = m_runs[&dialog];
    if (result)
        m_runs.erase(&dialog);
    return result;
}

bool WindowThread::settle() {
    std::unique_lock lock(m_mutex);
    // With the count at 7, the wait ends at 9.
    const std::uint64_t start = m_idleMoments;
    // The first may have looked at the queue before the input came.
    return m_changed.wait_for(lock, patience, [&] { return m_idleMoments >= start + 2; });
}

void WindowThread::countIdleMoment() {
    // The high word holds what is waiting now; the low word only what came since the last check.
    if ((HIWORD(GetQueueStatus(QS_ALLINPUT)) & busy) != 0)
        return;
    const std::lock_guard lock(m_mutex);
    ++m_idleMoments;
    m_changed.notify_all();
}

void WindowThread::runModal(platform::Dialog& dialog) {
    // Called without the lock: timer ticks handled inside the modal loop take m_mutex in this same
    // thread.
    const int result = dialog.doModal();
    const std::lock_guard lock(m_mutex);
    m_runs[&dialog] = result;
    m_changed.notify_all();
}

LRESULT CALLBACK WindowThread::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* thread = reinterpret_cast<WindowThread*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
    case doWork:
        (*reinterpret_cast<const std::function<void()>*>(lParam))();
        return 0;
    case startModalRun:
        thread->runModal(*reinterpret_cast<platform::Dialog*>(lParam));
        return 0;
    case WM_TIMER:
        thread->countIdleMoment();
        return 0;
    case testsDone:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}
