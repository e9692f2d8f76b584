/*
 * Drives native windows with synthetic mouse and keyboard events and reads their state back
 * through window queries and messages. Focus, clipboard writes and ending a dialog are handled in
 * the window thread, reached through m_thread; the input itself is sent from the caller's side.
 * Actions settle after their input, so that the next step meets its effects. A dialog's run begins
 * in show and is ended by dismiss or runModal, while m_messages answers the message boxes that
 * come up meanwhile.
 */
#include "Win32Driver.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <iterator>
#include <thread>

#include "InputEvents.h"
#include "platform/win32/CommonControls.h"
#include "platform/win32/DialogWindow.h"
#include "platform/win32/Native.h"
#include "platform/win32/Utf8.h"

namespace events = input_events;

namespace behaviour {
namespace {

using platform::hwndOf;

constexpr auto activationPatience = std::chrono::seconds(10);

POINT centreOf(const RECT& rect) {
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

RECT screenRectOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

// From the window's client coordinates to the screen's.
RECT onScreen(HWND window, RECT rect) {
    // The RECT is passed as its two corner points, hence the count of 2.
    MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

bool isChild(HWND window) {
    return (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) != 0;
}

bool isComboBox(HWND window) {
    wchar_t className[16] = {};
    GetClassNameW(window, className, static_cast<int>(std::size(className)));
    // Windows ignores case in class names, and so does this comparison.
    return lstrcmpiW(className, L"ComboBox") == 0;
}

COMBOBOXINFO comboInfoOf(HWND box) {
    COMBOBOXINFO info{};
    // GetComboBoxInfo fails unless the size is filled in first.
    info.cbSize = sizeof info;
    GetComboBoxInfo(box, &info);
    return info;
}

// The edit field that holds the text: a combo box's own, or the field itself.
HWND editOf(platform::Control field) {
    const HWND window = hwndOf(field);
    return isComboBox(window) ? comboInfoOf(window).hwndItem : window;
}

bool holds(HWND window, HWND other) {
    // A null `other`, as GetFocus gives when nothing in the thread has the focus, is held by no
    // window. Descendants of any depth count, such as a combo box's edit field.
    return other && (other == window || IsChild(window, other));
}

platform::Rect relativeTo(HWND parent, RECT rect) {
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
    return platform::rectOf(rect);
}

void putOnClipboard(HWND owner, const std::wstring& text) {
    // One more unit than the text has, for the null character that ends CF_UNICODETEXT.
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    OpenClipboard(owner);
    // EmptyClipboard makes the window that opened the clipboard its owner; with a null window the
    // SetClipboardData after it would fail.
    EmptyClipboard();
    // Once this succeeds the memory belongs to the system, so it is not freed here.
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

// Windows' text ends lines with CR LF, each a "\n" here. A lone line feed ends no line in
// Windows' programs: it becomes "␊", which differs from a line end.
std::string withLineFeeds(std::wstring_view text) {
    std::wstring lines;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == L'\r' && at + 1 < text.size() && text[at + 1] == L'\n')
            continue;
        // "a", CR, LF, "b", LF, "c" becomes "a", line feed, "b", "␊", "c": the carriage return was
        // skipped above, and its line feed is kept because the character before it is still looked
        // up in the original text. A carriage return with no line feed after it stays as it is.
        if (text[at] == L'\n' && (at == 0 || text[at - 1] != L'\r'))
            lines += L'\u240a';
        else
            lines += text[at];
    }
    return platform::toUtf8(lines);
}

} // namespace

int Win32Driver::run(const std::function<int()>& tests) {
    // The hook covers only the thread that calls install(), so run() has to be called in the
    // thread whose message boxes are to be answered.
    m_messages.install();
    return m_thread.serve(tests);
}

void Win32Driver::inWindowThread(const std::function<void()>& work) {
    m_thread.run(work);
}

bool Win32Driver::show(platform::Dialog& dialog) {
    m_thread.startModal(dialog);
    const auto deadline = std::chrono::steady_clock::now() + activationPatience;
    bool active = false;
    while (!active && std::chrono::steady_clock::now() < deadline) {
        inWindowThread([&] {
            // The window may not be there yet just after the run has been started; a null handle
            // counts as not active, and the loop asks again 10 ms later until the deadline.
            const HWND window = hwndOf(dialog.window());
            active = window && GetForegroundWindow() == window;
        });
        if (!active)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    settle();
    return active;
}

void Win32Driver::dismiss(platform::Dialog& dialog) {
    // A run that has already ended is left alone, so dismiss can follow any outcome of the test.
    if (!m_thread.isRunning(dialog))
        return;
    inWindowThread([&] { dialog.endDialog(platform::Dialog::Cancel); });
    EXPECT_TRUE(m_thread.waitForEnd(dialog)) << "the modal run does not end";
}

int Win32Driver::runModal(platform::Dialog& dialog, const std::function<void()>& script) {
    if (show(dialog))
        script();
    // The script may have ended or hidden the dialog itself; only one still running and shown is
    // asked to close. The script is skipped when the dialog never became active, but the run is
    // ended all the same.
    if (m_thread.isRunning(dialog) && isShown(dialog.window()))
        PostMessageW(hwndOf(dialog.window()), WM_CLOSE, 0, 0);
    // An empty result means that the run did not end in time. The dialog is then ended by force,
    // and -1 is returned along with the failure.
    if (const std::optional<int> result = m_thread.waitForEnd(dialog))
        return *result;
    ADD_FAILURE() << "the modal run does not end when asked to close";
    dismiss(dialog);
    return -1;
}

void Win32Driver::clickInside(const RECT& rect) {
    POINT at = centreOf(rect);
    // Two quick clicks close together would count as a double click, so the second is moved
    // sideways, just past the double-click width. With a width of 4, a last click at x = 100 and a
    // rectangle from 90 to 110, 100 + 4 + 1 = 105 is below 110 and becomes the new x. Where that
    // would reach the right edge, the click goes as far to the left instead.
    const int apart = GetSystemMetrics(SM_CXDOUBLECLK);
    if (GetTickCount64() - m_lastClickTime <= GetDoubleClickTime() &&
        std::abs(at.x - m_lastClick.x) <= apart && std::abs(at.y - m_lastClick.y) <= apart)
        at.x = m_lastClick.x + apart + 1 < rect.right ? m_lastClick.x + apart + 1
                                                      : m_lastClick.x - apart - 1;
    events::send(events::click(at));
    // The point really clicked is kept, not the centre: in the example a third quick click at 100
    // is 5 away from 105, more than the width of 4, and needs no shift.
    m_lastClick = at;
    m_lastClickTime = GetTickCount64();
    settle();
}

void Win32Driver::click(platform::Control control) {
    clickInside(screenRectOf(hwndOf(control)));
}

void Win32Driver::selectForTyping(platform::Control field) {
    click(field);
    // What the click put the focus into takes the selection; a disabled field takes neither.
    inWindowThread([&] {
        if (holds(hwndOf(field), GetFocus()))
            field.selectAll();
    });
}

void Win32Driver::typeOver(platform::Control field, std::string_view text) {
    selectForTyping(field);
    // Typing nothing would leave the selected text in place, so an empty text is entered with the
    // Delete key.
    if (text.empty())
        events::send(events::keyStroke(VK_DELETE, true));
    else
        events::send(events::characters(platform::toWide(text)));
    settle();
}

void Win32Driver::enterOver(platform::Control field, std::string_view text) {
    selectForTyping(field);
    // The clipboard is filled before the Ctrl+V is sent, in the window thread and with the field's
    // top-level window as its owner.
    inWindowThread(
        [&] { putOnClipboard(GetAncestor(hwndOf(field), GA_ROOT), platform::toWide(text)); });
    events::send(events::chord(VK_CONTROL, 'V'));
    settle();
}

// The clipboard's text ends at a null character, and a single-line edit field takes what comes
// before the first line feed and the carriage return just before it.
std::string Win32Driver::keptOfPaste(std::string_view text) {
    std::string_view kept = text.substr(0, text.find('\0'));
    const std::size_t lineFeed = kept.find('\n');
    // For "ab\r\ncd" the line feed is at 3 and the carriage return at 2, so "ab" is kept. The
    // check for a position above 0 guards the look at the character before: a text that starts
    // with a line feed keeps nothing.
    if (lineFeed != std::string_view::npos)
        kept = kept.substr(0, lineFeed > 0 && kept[lineFeed - 1] == '\r' ? lineFeed - 1 : lineFeed);
    return std::string(kept);
}

void Win32Driver::chooseItem(platform::ComboBox box, int index) {
    const HWND window = hwndOf(box);
    const COMBOBOXINFO info = comboInfoOf(window);
    clickInside(onScreen(window, info.rcButton));
    // A failed ASSERT_TRUE returns from the method, so no item is clicked while the list is
    // closed.
    ASSERT_TRUE(isListShown(box)) << "the list does not open";
    RECT item{};
    inWindowThread([&] {
        const auto at = static_cast<WPARAM>(index);
        RECT shown{};
        GetClientRect(info.hwndList, &shown);
        SendMessageW(info.hwndList, LB_GETITEMRECT, at, reinterpret_cast<LPARAM>(&item));
        // Scrolled to the item, as a user does with the list's scroll bar.
        if (item.top < shown.top || item.bottom > shown.bottom) {
            // Scrolling moves the item, so its rectangle has to be asked for again before it is
            // turned into screen coordinates.
            SendMessageW(info.hwndList, LB_SETTOPINDEX, at, 0);
            SendMessageW(info.hwndList, LB_GETITEMRECT, at, reinterpret_cast<LPARAM>(&item));
        }
        item = onScreen(info.hwndList, item);
    });
    clickInside(item);
}

void Win32Driver::pressKey(platform::Control control, Key key) {
    inWindowThread([&] {
        const HWND window = hwndOf(control);
        // GetFocus and SetFocus work on the calling thread's own focus, so they run in the window
        // thread. A combo box whose edit field has the focus keeps it there, and a disabled
        // control is not focused: the key then goes to whatever has the focus.
        if (IsWindowEnabled(window) && !holds(window, GetFocus()))
            SetFocus(window);
    });
    switch (key) {
    case Key::Return:
        events::send(events::keyStroke(VK_RETURN));
        break;
    case Key::KeypadEnter:
        // Both Enter keys share VK_RETURN; the second argument is what sets the keypad's apart.
        events::send(events::keyStroke(VK_RETURN, true));
        break;
    case Key::Escape:
        events::send(events::keyStroke(VK_ESCAPE));
        break;
    case Key::Tab:
        events::send(events::keyStroke(VK_TAB));
        break;
    case Key::Backtab:
        events::send(events::chord(VK_SHIFT, VK_TAB));
        break;
    case Key::Backspace:
        events::send(events::keyStroke(VK_BACK));
        break;
    case Key::Up:
        events::send(events::keyStroke(VK_UP, true));
        break;
    case Key::Down:
        events::send(events::keyStroke(VK_DOWN, true));
        break;
    }
    settle();
}

void Win32Driver::clickTab(platform::TabControl tabs, int index) {
    clickInside(onScreen(hwndOf(tabs), platform::winRect(tabs.itemRect(index))));
}

void Win32Driver::requestClose(platform::Dialog&) {
    // Alt+F4 goes to the active window, whichever dialog is passed, so the dialog to be closed has
    // to be active first.
    events::send(events::chord(VK_MENU, VK_F4));
    settle();
}

platform::Control Win32Driver::focused() {
    HWND focus = nullptr;
    inWindowThread([&] { focus = GetFocus(); });
    // Up to the control of a dialog, or the dialog itself: a combo box for its edit field.
    for (HWND window = focus; window; window = GetParent(window)) {
        if (platform::DialogWindow::of(window) || platform::DialogWindow::of(GetParent(window)))
            return platform::controlOf(window);
    }
    // Reached when nothing has the focus, or when neither the focused window nor one above it
    // belongs to a dialog.
    return platform::controlOf(focus);
}

bool Win32Driver::isShown(platform::Control control) {
    return IsWindowVisible(hwndOf(control)) != FALSE;
}

bool Win32Driver::isEnabled(platform::Control control) {
    return IsWindowEnabled(hwndOf(control)) != FALSE;
}

bool Win32Driver::isListShown(platform::ComboBox box) {
    return SendMessageW(hwndOf(box), CB_GETDROPPEDSTATE, 0, 0) != FALSE;
}

std::string Win32Driver::selectedText(platform::Control field) {
    const HWND edit = editOf(field);
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const std::wstring text = platform::windowText(edit);
    // The text is read after the selection and may have changed in between, so both ends are held
    // within it: a selection of 2 to 5 in a text of 3 units becomes 2 to 3. The positions count
    // UTF-16 units, which is why the piece is cut out before the conversion to UTF-8.
    start = std::min<DWORD>(start, static_cast<DWORD>(text.size()));
    end = std::clamp<DWORD>(end, start, static_cast<DWORD>(text.size()));
    return platform::toUtf8(std::wstring_view(text).substr(start, end - start));
}

int Win32Driver::lengthLimit(platform::Control field) {
    const auto limit =
        static_cast<unsigned long long>(SendMessageW(editOf(field), EM_GETLIMITTEXT, 0, 0));
    // The limit can be larger than an int holds; 4294967295, for one, is returned as INT_MAX and
    // not as a negative number.
    return static_cast<int>(std::min<unsigned long long>(limit, INT_MAX));
}

std::vector<std::string> Win32Driver::tabTexts(platform::TabControl tabs) {
    const HWND control = hwndOf(tabs);
    std::vector<std::string> texts;
    const auto count = SendMessageW(control, TCM_GETITEMCOUNT, 0, 0);
    for (LRESULT index = 0; index < count; ++index) {
        wchar_t text[256] = {};
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        // The buffer's size includes the ending null character, so at most 255 units of a tab's
        // text are copied into it.
        item.cchTextMax = static_cast<int>(std::size(text));
        SendMessageW(control, TCM_GETITEMW, static_cast<WPARAM>(index),
                     reinterpret_cast<LPARAM>(&item));
        // Read through item.pszText and not from the buffer, since the control may point that
        // member at a text of its own.
        texts.push_back(platform::toUtf8(item.pszText));
    }
    return texts;
}

platform::Control Win32Driver::parent(platform::Control control) {
    const HWND window = hwndOf(control);
    // For a top-level window GetParent can return the owner, which is no parent here, so only
    // child windows are asked.
    return platform::controlOf(isChild(window) ? GetParent(window) : nullptr);
}

platform::Rect Win32Driver::geometry(platform::Control control) {
    const HWND window = hwndOf(control);
    const RECT rect = screenRectOf(window);
    // A child is placed in its parent's client coordinates, a top-level window in the screen's.
    return isChild(window) ? relativeTo(GetParent(window), rect) : platform::rectOf(rect);
}

std::vector<platform::Rect> Win32Driver::placesOfShownChildren(platform::Control control) {
    const HWND window = hwndOf(control);
    std::vector<platform::Rect> places;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        // IsWindowVisible also requires the ancestors to be visible, so a hidden control gives an
        // empty list. Only direct children are visited.
        if (IsWindowVisible(child))
            places.push_back(relativeTo(window, screenRectOf(child)));
    }
    return places;
}

platform::Rect Win32Driver::workArea() {
    RECT area{};
    // The primary monitor's area without the taskbar, in screen coordinates.
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return platform::rectOf(area);
}

std::string Win32Driver::clipboardText() {
    std::wstring text;
    // Fails while another window has the clipboard open. The bracketed text lets a test tell this
    // from an empty clipboard, which gives an empty string.
    if (!OpenClipboard(nullptr))
        return "(the clipboard does not open)";
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* units = static_cast<const wchar_t*>(GlobalLock(data))) {
            // Copied while locked, because the clipboard owns the memory; it is unlocked but not
            // freed here.
            text = units;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return withLineFeeds(text);
}

std::vector<Message> Win32Driver::messages() {
    return m_messages.messages();
}

void Win32Driver::clearMessages() {
    m_messages.clear();
}

void Win32Driver::recordContext(std::function<std::string()> context) {
    m_messages.recordContext(std::move(context));
}

void Win32Driver::settle() {
    // A thread that stays busy marks the test as failed, but EXPECT_TRUE lets the action go on.
    EXPECT_TRUE(m_thread.settle()) << "the window thread stays busy";
}

} // namespace behaviour
