/*
 * Watches the installing thread through a CBT hook and answers a message box with OK as it is
 * activated. The static hook finds the answerer through a file-level pointer, records the box's
 * text, caption, icon and context, and posts the OK command. The recorded messages and the context
 * function are guarded by one mutex, so that another thread can read or change them.
 */
#include "MessageBoxAnswerer.h"

#include <iterator>

#include "platform/win32/Utf8.h"

namespace {

MessageBoxAnswerer* installed = nullptr;
HHOOK installedHook = nullptr;

// The dialog manager's message box keeps its text in this static control.
constexpr int messageTextId = 0xFFFF;
constexpr const wchar_t* answeredMark = L"VelkCalcTestAnswered";

bool isMessageBox(HWND window) {
    wchar_t className[16] = {};
    GetClassNameW(window, className, static_cast<int>(std::size(className)));
    // Windows gives ordinary dialogs the class #32770 too, so the text control and the OK button
    // have to be there as well.
    return lstrcmpW(className, L"#32770") == 0 && GetDlgItem(window, messageTextId) != nullptr &&
           GetDlgItem(window, IDOK) != nullptr;
}

behaviour::MessageIcon iconOf(HWND box) {
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if ((GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON)
            continue;
        const auto shown = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
        if (!shown)
            continue;
        // LoadIconW with a null instance returns a shared icon, so comparing the handles is
        // enough.
        return shown == LoadIconW(nullptr, IDI_WARNING) ? behaviour::MessageIcon::Warning
                                                        : behaviour::MessageIcon::Other;
    }
    return behaviour::MessageIcon::None;
}

} // namespace

void MessageBoxAnswerer::install() {
    installed = this;
    installedHook = SetWindowsHookExW(WH_CBT, &hook, nullptr, GetCurrentThreadId());
}

std::vector<behaviour::Message> MessageBoxAnswerer::messages() {
    const std::lock_guard lock(m_mutex);
    return m_messages;
}

void MessageBoxAnswerer::clear() {
    const std::lock_guard lock(m_mutex);
    m_messages.clear();
}

void MessageBoxAnswerer::recordContext(std::function<std::string()> context) {
    const std::lock_guard lock(m_mutex);
    m_context = std::move(context);
}

void MessageBoxAnswerer::answer(HWND box) {
    if (GetPropW(box, answeredMark))
        return;
    // Marked before anything else, so that a second activation of the same box neither records nor
    // answers it again.
    SetPropW(box, answeredMark, box);
    std::function<std::string()> context;
    {
        // Only copied under the lock and called outside it: a context function that calls back
        // into messages() would otherwise lock the same mutex twice.
        const std::lock_guard lock(m_mutex);
        context = m_context;
    }
    behaviour::Message message{
        platform::toUtf8(platform::windowText(GetDlgItem(box, messageTextId))),
        platform::toUtf8(platform::windowText(box)), iconOf(box),
        context ? context() : std::string()};
    {
        const std::lock_guard lock(m_mutex);
        m_messages.push_back(std::move(message));
    }
    // Taken by the box's own loop once it runs.
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
}

LRESULT CALLBACK MessageBoxAnswerer::hook(int code, WPARAM wParam, LPARAM lParam) {
    const auto window = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_ACTIVATE && installed && isMessageBox(window))
        installed->answer(window);
    // Window properties have to be removed before their window is destroyed.
    if (code == HCBT_DESTROYWND)
        RemovePropW(window, answeredMark);
    return CallNextHookEx(installedHook, code, wParam, lParam);
}
