/*
 * Shows a message box owned by a dialog, and finds the program's name from the path of its
 * executable.
 */
#include "platform/MessageBox.h"

#include "platform/Dialog.h"
#include "platform/ProgramName.h"
#include "platform/win32/Native.h"
#include "platform/win32/Utf8.h"

namespace platform {

void messageBox(const Dialog& owner, std::string_view text, std::string_view caption,
                MessageIcon icon) {
    const UINT iconStyle = icon == MessageIcon::Warning ? MB_ICONWARNING : 0;
    MessageBoxW(hwndOf(owner.window()), toWide(text).c_str(), toWide(caption).c_str(),
                iconStyle | MB_OK);
}

std::string programName() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A path that does not fit returns the buffer's full size. With 300 characters, the first
        // try returns 260, the buffer doubles to 520, and the second returns 300.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return programNameOf(toUtf8(path));
}

} // namespace platform
