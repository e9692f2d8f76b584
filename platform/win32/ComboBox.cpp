/*
 * Drives a native combo box through window messages, converting between the program's UTF-8 and
 * the control's UTF-16. Selecting, in either direction, rewrites the edit field, so the methods
 * that clear a selection but want text in the field set that text afterwards.
 */
#include "platform/ComboBox.h"

#include "platform/win32/ComboBoxSelection.h"
#include "platform/win32/Native.h"
#include "platform/win32/Utf8.h"

namespace platform {

void dropSelectionKeepingText(HWND comboBox) {
    // Without a selection there is nothing to drop, and the text and caret are left untouched.
    if (SendMessageW(comboBox, CB_GETCURSEL, 0, 0) == CB_ERR)
        return;
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (!GetComboBoxInfo(comboBox, &info))
        return;
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(info.hwndItem, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    // Text and caret are both read before the selection goes, because CB_SETCURSEL with no item
    // empties the edit field.
    const std::wstring text = windowText(comboBox);
    SendMessageW(comboBox, CB_SETCURSEL, static_cast<WPARAM>(ComboBox::noSelection), 0);
    SetWindowTextW(comboBox, text.c_str());
    SendMessageW(info.hwndItem, EM_SETSEL, start, static_cast<LPARAM>(end));
}

namespace {

LRESULT send(const ComboBox& box, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageW(hwndOf(box), message, wParam, lParam);
}

} // namespace

// At a position, never sorted.
void ComboBox::insertAt(int index, std::string_view text) {
    const std::wstring item = toWide(text);
    send(*this, CB_INSERTSTRING, static_cast<WPARAM>(index),
         reinterpret_cast<LPARAM>(item.c_str()));
}

int ComboBox::count() const {
    return static_cast<int>(send(*this, CB_GETCOUNT));
}

std::string ComboBox::itemText(int index) const {
    const LRESULT length = send(*this, CB_GETLBTEXTLEN, static_cast<WPARAM>(index));
    if (length == CB_ERR)
        return {};
    // CB_GETLBTEXT also writes a terminating null: "abc" reports length 3, needs 4 characters, and
    // is cut back to 3.
    std::wstring item(static_cast<std::size_t>(length) + 1, L'\0');
    send(*this, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item.data()));
    item.resize(static_cast<std::size_t>(length));
    return toUtf8(item);
}

void ComboBox::setSelection(int index) {
    // An index outside the list clears the selection: with 3 items, 2 picks the last, while -1 and
    // 3 both clear.
    send(*this, CB_SETCURSEL,
         static_cast<WPARAM>(index < 0 || index >= count() ? noSelection : index));
}

int ComboBox::selection() const {
    return static_cast<int>(send(*this, CB_GETCURSEL));
}

void ComboBox::setTextWithoutSelection(std::string_view text) {
    send(*this, CB_SETCURSEL, static_cast<WPARAM>(ComboBox::noSelection));
    SetWindowTextW(hwndOf(*this), toWide(text).c_str());
}

} // namespace platform
