#include "platform/Clipboard.h"

#include <cstring>
#include <string>
#include <windows.h>

#include "platform/win32/Utf8.h"

namespace platform {

namespace {

// Windows' text formats end lines with CR LF.
std::wstring withWindowsLineEnds(std::string_view text) {
    std::string lines;
    for (const char c : text) {
        if (c == '\n')
            lines += '\r';
        lines += c;
    }
    return toWide(lines);
}

} // namespace

void copyToClipboard(std::string_view text) {
    const std::wstring wide = withWindowsLineEnds(text);
    const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory)
        return;
    std::memcpy(GlobalLock(memory), wide.c_str(), bytes);
    GlobalUnlock(memory);
    if (!OpenClipboard(nullptr)) {
        GlobalFree(memory);
        return;
    }
    EmptyClipboard();
    // The clipboard owns the memory once it takes it.
    if (!SetClipboardData(CF_UNICODETEXT, memory))
        GlobalFree(memory);
    CloseClipboard();
}

} // namespace platform
