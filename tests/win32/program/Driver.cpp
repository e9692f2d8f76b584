// Drives the Win32 program as a user would, through the system's input queue, and checks what
// its controls show: the window maps, a calculation on each page writes the worked examples'
// texts, both messages appear with their captions and texts, Enter and Escape close nothing,
// typing over a chosen item leaves no selection, a drag on the body moves the window, and the
// close button, and Alt+F4 and the system menu's Close in further runs, end the program with
// status 0. With --pause-for-screenshots it says "shot NAME" on its output at each view worth a
// picture and waits for a line on its input.
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include <windows.h>

#include <commctrl.h>

#include "RemoteProgram.h"
#include "UserInput.h"
#include "platform/win32/Utf8.h"

namespace {

// In milliseconds; the longest wait for the program to show something or to end.
constexpr DWORD deadline = 15000;
constexpr const wchar_t* dialogClass = L"VelkCalcDialog";
// The system's window class for dialogs, which message boxes use as well.
constexpr const wchar_t* messageBoxClass = L"#32770";
// The system's window class for popup menus, the system menu among them.
constexpr const wchar_t* menuClass = L"#32768";
// The message box's text is the static control with this id.
constexpr int messageTextId = 0xFFFF;

// Asks the condition every 20 ms until it holds or the time is up. It is asked at least once, even
// with a time of 0. Conditions may store what they found in captured variables, as startUp does
// with m_window.
bool waitFor(const std::function<bool()>& condition, DWORD milliseconds = deadline) {
    const ULONGLONG end = GetTickCount64() + milliseconds;
    while (!condition()) {
        if (GetTickCount64() > end)
            return false;
        Sleep(20);
    }
    return true;
}

// Holds one run of the program and the tally of checks. A failed check is counted and the run goes
// on, so one run reports as many failures as it can. The program runs in a process of its own and
// takes input from a queue, so its answers are mostly waited for and not read at once.
class Driver {
public:
    Driver(const std::wstring& program, bool pauseForScreenshots)
        : m_path(program), m_program(program), m_pause(pauseForScreenshots) {}

    // The order matters: the pages need the window and the tab control found by startUp, aboutPage
    // looks for a value left by distancePage, and closing ends the program. Only closingByKeys can
    // follow, as it starts runs of its own. Without a window there is nothing to drive, and the
    // run ends early with 1.
    int run() {
        startUp();
        if (!m_window)
            return 1;
        distancePage();
        ifovPage();
        coveragePage();
        cameraPage();
        aboutPage();
        dragging();
        closing();
        closingByKeys();
        std::printf("%d of %d checks failed\n", m_failed, m_checks);
        return m_failed == 0 ? 0 : 1;
    }

private:
    void check(bool passed, const std::string& what, const std::string& detail = {}) {
        ++m_checks;
        if (!passed)
            ++m_failed;
        // The detail tells what was found instead, so it is printed for a failure only.
        const bool explain = !passed && !detail.empty();
        std::printf("%s - %s%s%s\n", passed ? "ok" : "not ok", what.c_str(), explain ? ": " : "",
                    explain ? detail.c_str() : "");
        // Output to a pipe is buffered, and a script reading it would otherwise get the lines
        // late.
        std::fflush(stdout);
    }

    // Waits for the text, since the input that causes it may still be queued. On failure the
    // control is read once more, so the detail shows what it held when the time was up.
    void expectText(HWND control, const std::wstring& expected, const std::string& what) {
        const bool shown = waitFor([&] { return textOf(control) == expected; });
        check(shown, what + " shows \"" + platform::toUtf8(expected) + "\"",
              shown ? "" : "it shows \"" + platform::toUtf8(textOf(control)) + "\"");
    }

    // Reads the selection once, without waiting. It belongs after a call that has already waited
    // for the same change, such as expectText or expectMessage.
    void expectSelection(HWND comboBox, LRESULT expected, const std::string& what) {
        const LRESULT selection = SendMessageW(comboBox, CB_GETCURSEL, 0, 0);
        check(selection == expected, what + " selects item " + std::to_string(expected),
              "it selects " + std::to_string(selection));
    }

    void screenshot(const char* name) {
        if (!m_pause)
            return;
        // Whatever the input changed has been drawn by the time a screenshot is taken.
        Sleep(300);
        std::printf("shot %s\n", name);
        std::fflush(stdout);
        char line[16];
        // When the input has ended nobody answers any more, so later views are passed without a
        // stop.
        if (!std::fgets(line, sizeof line, stdin))
            m_pause = false;
    }

    // Counts only children of the page class, so other children of the tab control do not shift
    // the index. The walk follows the Z order, so an index keeps its meaning as long as the pages
    // keep theirs. With no such page it returns null, for which IsWindowVisible is false, and a
    // waiting caller simply goes on asking.
    HWND page(int index) const {
        int found = 0;
        for (HWND child = GetWindow(m_tabs, GW_CHILD); child;
             child = GetWindow(child, GW_HWNDNEXT)) {
            wchar_t className[32] = {};
            GetClassNameW(child, className, 32);
            if (lstrcmpW(className, dialogClass) == 0 && found++ == index)
                return child;
        }
        return nullptr;
    }

    void selectTab(int index, const std::string& name) {
        const RECT item = m_program.tabItemRect(m_tabs, index);
        POINT centre{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
        // The item's rectangle is in the tab control's client coordinates, while the pointer is
        // placed in screen coordinates.
        MapWindowPoints(m_tabs, nullptr, &centre, 1);
        input::clickAt(centre);
        // Both are needed: the tab may already be selected while its page is still hidden.
        const bool shown = waitFor([&] {
            return SendMessageW(m_tabs, TCM_GETCURSEL, 0, 0) == index &&
                   IsWindowVisible(page(index));
        });
        check(shown, "the tab \"" + name + "\" shows its page");
    }

    // The keyboard way: the box's edit field takes the focus, then arrows move the selection.
    void chooseItem(HWND comboBox, LRESULT index) {
        RECT rect{};
        GetWindowRect(comboBox, &rect);
        // 8 pixels from the left edge at half height lies in the edit field, away from the
        // drop-down arrow at the right.
        input::clickNear(comboBox, {8, (rect.bottom - rect.top) / 2});
        // The limit ends the loop when an item can't be reached. Nothing is reported here; the
        // checks that follow show the wrong value.
        for (int step = 0; step < 40; ++step) {
            const LRESULT selection = SendMessageW(comboBox, CB_GETCURSEL, 0, 0);
            if (selection == index)
                return;
            // With typed text there is no selection and CB_ERR comes back, so the search starts
            // downwards. From item 3 to item 1 it takes two presses of Up.
            input::pressKey(selection == CB_ERR || selection < index ? VK_DOWN : VK_UP);
            // The next step must see the new selection: reading the old one again would send a
            // second arrow and overshoot the item. If the key had no effect within 2 seconds, the
            // loop tries once more.
            waitFor([&] { return SendMessageW(comboBox, CB_GETCURSEL, 0, 0) != selection; }, 2000);
        }
    }

    void typeInto(HWND field, std::wstring_view text) {
        // The click gives the field the focus. End and then Shift+Home select the whole text, so
        // the first character typed replaces it.
        input::click(field);
        input::pressKey(VK_END);
        input::pressKeyWith(VK_SHIFT, VK_HOME);
        input::type(text);
    }

    // The message box that must now show: its caption and text, then OK by the keyboard.
    void expectMessage(const std::wstring& text, const std::wstring& caption, const char* shot) {
        // Set by the condition below, and used for the caption, the text and the wait for closing.
        HWND box = nullptr;
        const bool shown = waitFor([&] {
            const auto boxes = m_program.topLevelWindows(messageBoxClass);
            box = boxes.empty() ? nullptr : boxes.front();
            return box != nullptr;
        });
        check(shown, "a message box shows \"" + platform::toUtf8(text) + "\"");
        if (!shown)
            return;
        const std::wstring title = textOf(box);
        check(title == caption, "its caption is \"" + platform::toUtf8(caption) + "\"",
              "it is \"" + platform::toUtf8(title) + "\"");
        expectText(GetDlgItem(box, messageTextId), text, "its text");
        screenshot(shot);
        input::pressKey(VK_RETURN);
        // Waits until the box is gone, since the main window refuses input while the box is open
        // and the caller's next clicks would be lost.
        check(waitFor([&] { return !IsWindow(box); }), "OK closes it");
    }

    void startUp() {
        const bool mapped = waitFor([&] {
            // Also stores the window in m_window, which run tests before it goes on.
            const auto windows = m_program.topLevelWindows(dialogClass);
            m_window = windows.empty() ? nullptr : windows.front();
            return m_window != nullptr;
        });
        check(mapped, "the main window shows");
        if (!mapped)
            return;
        m_tabs = GetDlgItem(m_window, 1003);
        check(SendMessageW(m_tabs, TCM_GETITEMCOUNT, 0, 0) == 5, "the tab control has five tabs");
        check(waitFor([&] { return IsWindowVisible(page(0)) != FALSE; }), "the first page shows");
        // Must hold before distancePage starts, as that presses Enter without clicking the button
        // first.
        check(waitFor([&] { return m_program.focusedWindow() == GetDlgItem(page(0), 1001); }),
              "the first page's Calculate button has the focus");
        screenshot("distance-start");
    }

    // The steps build on one another: each starts from the items and texts the one before has
    // left. Item 0 of a box is "Result", the value to solve for. The boxes that are solved are, in
    // turn, distance, feature size, focal length and distance again.
    void distancePage() {
        const HWND distance = page(0);
        const HWND featureSize = GetDlgItem(distance, 1005);
        const HWND focalLength = GetDlgItem(distance, 1007);
        const HWND distanceBox = GetDlgItem(distance, 1008);
        const HWND pixels = GetDlgItem(distance, 1009);
        const HWND calculate = GetDlgItem(distance, 1001);

        expectText(distanceBox, L"Result", "the distance box");
        input::pressKey(VK_RETURN);
        expectText(distanceBox, L"0.314", "Enter on the Calculate button: the distance box");
        // The result was written as text, so no list item is selected.
        expectSelection(distanceBox, CB_ERR, "the written distance box");
        input::pressKey(VK_ESCAPE);
        input::pressKey(VK_RETURN);
        // That nothing closes can't be waited for, so the program gets a moment to do it wrongly.
        Sleep(300);
        check(IsWindowVisible(m_window) && IsWindowVisible(distance),
              "Escape and Enter close nothing");
        screenshot("distance-calculated");

        chooseItem(featureSize, 0);
        chooseItem(distanceBox, 1);
        input::click(calculate);
        expectText(featureSize, L"5.250", "feature size at Result, distance 1: the feature size");

        chooseItem(featureSize, 1);
        chooseItem(focalLength, 0);
        input::click(calculate);
        expectText(focalLength, L"127.3", "focal length at Result: the focal length");

        chooseItem(distanceBox, 0);
        // The second box at "Result". It also has the focus now, so the Enter below is pressed in
        // a box and not on the button.
        chooseItem(pixels, 0);
        input::pressKey(VK_RETURN);
        expectMessage(L"Only one result\uFF01", L"Attention", "message-only-one-result");
        expectSelection(distanceBox, 0, "after the message, the distance box");
        expectSelection(pixels, 0, "after the message, the pixels box");

        // Leaves the distance box as the only one at "Result", which allows the next calculation.
        chooseItem(pixels, 6);
        const HWND length = GetDlgItem(distance, 1002);
        typeInto(length, L"abc");
        input::click(calculate);
        // A field without a number does not stop the calculation: once the message is closed, the
        // distance is still worked out, while the field keeps its text and gets the focus.
        expectMessage(L"Please enter a number.", L"velkcalc", "message-enter-a-number");
        expectText(distanceBox, L"1.000", "then the calculation: the distance box");
        expectText(length, L"abc", "the refused length field, kept as typed,");
        check(m_program.focusedWindow() == length, "the refused length field has the focus");

        // Chooses an item first, so that the typing has a selection to clear. Nothing is
        // calculated after this, and the distance box keeps the 1.000 that aboutPage looks for.
        chooseItem(focalLength, 5);
        typeInto(focalLength, L"7");
        expectText(focalLength, L"7", "typed over its chosen item, the focal length box");
        expectSelection(focalLength, CB_ERR, "the typed focal length box");
    }

    void ifovPage() {
        selectTab(1, "IFOV and FOV");
        const HWND ifov = page(1);
        // The pages use the same control ids again: 1008 is the distance box on the first page, an
        // IFOV box here and the max size box on the next. GetDlgItem therefore has to be given the
        // right page.
        input::click(GetDlgItem(ifov, 1001));
        expectText(GetDlgItem(ifov, 1008), L"0.875", "IFOV page: the first IFOV box");
        expectText(GetDlgItem(ifov, 1009), L"0.875", "IFOV page: the second IFOV box");
        expectText(GetDlgItem(ifov, 1011), L"16.0", "IFOV page: the FOV box");
        expectText(GetDlgItem(ifov, 1007), L"17.45", "IFOV page: the constant field");
        screenshot("ifov-calculated");
    }

    void coveragePage() {
        selectTab(2, "Triangular Theorem");
        const HWND coverage = page(2);
        input::click(GetDlgItem(coverage, 1001));
        expectText(GetDlgItem(coverage, 1008), L"0.28", "coverage page: the max size box");
        screenshot("coverage-calculated");
    }

    // No button is clicked here: the figures are there from the start and follow the typing. After
    // a refused 0 the IFOV shows a dash, the status line names the field, and the field keeps what
    // was typed.
    void cameraPage() {
        selectTab(3, "Camera");
        const HWND camera = page(3);
        expectText(GetDlgItem(camera, 1110), L"2.588", "Camera page: the human detection range");
        expectText(GetDlgItem(camera, 1123), L"19.76", "Camera page: the diagonal field of view");
        typeInto(GetDlgItem(camera, 1102), L"12");
        expectText(GetDlgItem(camera, 1110), L"3.667", "a 12 um pitch: the human detection range");
        typeInto(GetDlgItem(camera, 1103), L"0");
        expectText(GetDlgItem(camera, 1120), L"\u2014", "a focal length of 0: the IFOV");
        expectText(GetDlgItem(camera, 1130), L"Focal length: enter a number greater than 0.",
                   "a focal length of 0: the status line");
        expectText(GetDlgItem(camera, 1103), L"0", "the refused focal length, kept as typed,");
        screenshot("camera-refused");
    }

    void aboutPage() {
        selectTab(4, "About");
        screenshot("about");
        selectTab(0, "Distance");
        // Read without waiting, as the text was written long before and only has to have outlived
        // the changes of tab.
        check(textOf(GetDlgItem(page(0), 1008)) == L"1.000", "the distance page kept its contents");
    }

    // Pressed on the body, the window follows the pointer until the button is released.
    void dragging() {
        RECT before{};
        GetWindowRect(m_window, &before);
        const POINT start{before.left + 120, before.top + 20};
        input::pressAt(start);
        // Both moves are measured from the start and don't add up, so the whole way is (45, 35). A
        // window at (100, 100) is pressed at (220, 120), released at (265, 155) and must end up at
        // (145, 135).
        input::moveTo({start.x + 20, start.y + 10});
        input::moveTo({start.x + 45, start.y + 35});
        input::releaseAt({start.x + 45, start.y + 35});
        RECT after{};
        // `after` is refreshed at each try, so a failure reports the last position seen.
        const bool moved = waitFor([&] {
            GetWindowRect(m_window, &after);
            return after.left == before.left + 45 && after.top == before.top + 35;
        });
        check(moved, "dragging the body by (45, 35) moves the window by as much",
              "it moved by (" + std::to_string(after.left - before.left) + ", " +
                  std::to_string(after.top - before.top) + ")");
    }

    void closing() {
        const HWND closeButton = GetDlgItem(m_window, IDCANCEL);
        RECT button{};
        GetWindowRect(closeButton, &button);
        const POINT centre{(button.left + button.right) / 2, (button.top + button.bottom) / 2};
        input::moveTo(centre);
        // Long enough for the tooltip to come up.
        Sleep(1500);
        screenshot("close-button-hovered");
        // Press and release are apart, so the button can be pictured while it is held down.
        input::pressAt(centre);
        screenshot("close-button-pressed");
        input::releaseAt(centre);
        // The program is gone after this, and the handles in m_window and m_tabs are of no more
        // use.
        const long status = m_program.waitForExit(deadline);
        check(status == 0, "the close button ends the program with status 0",
              "status " + std::to_string(status));
    }

    // A second and a third run, each ended otherwise than by the close button.
    void closingAgain(const std::string& how, const std::function<void(RemoteProgram&)>& keys) {
        RemoteProgram again(m_path);
        // Keys go to the foreground window, so they may be sent only once the new window is there.
        const bool shown = waitFor([&] { return !again.topLevelWindows(dialogClass).empty(); });
        check(shown, "started again, the main window shows");
        if (!shown)
            return;
        keys(again);
        const long status = again.waitForExit(deadline);
        check(status == 0, how + " ends the program with status 0",
              "status " + std::to_string(status));
    }

    void closingByKeys() {
        closingAgain("Alt+F4", [](RemoteProgram&) { input::pressKeyWith(VK_MENU, VK_F4); });
        closingAgain("the system menu's Close", [this](RemoteProgram& program) {
            input::pressKeyWith(VK_MENU, VK_SPACE);
            // C must go to the open menu, where it picks Close by its access letter. Sent too
            // early, it would go to the window itself.
            check(waitFor([&] { return !program.topLevelWindows(menuClass).empty(); }),
                  "Alt+Space opens the system menu");
            input::pressKey('C');
        });
    }

    // Kept for the further runs, which start the same program again.
    std::wstring m_path;
    RemoteProgram m_program;
    bool m_pause;
    HWND m_window = nullptr;
    HWND m_tabs = nullptr;
    int m_checks = 0;
    int m_failed = 0;
};

} // namespace

// Ends with 0 when every check passed, 1 when a check failed or no window came up, and 2 when the
// program's path is missing.
int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fputs("usage: velkcalc_driver PROGRAM.exe [--pause-for-screenshots]\n", stderr);
        return 2;
    }
    std::wstring program(MAX_PATH, L'\0');
    // With a length of -1 the count returned includes the terminating null, which is taken off
    // here: "a.exe" gives 6 and the string keeps 5 characters.
    program.resize(static_cast<std::size_t>(
        MultiByteToWideChar(CP_ACP, 0, argv[1], -1, program.data(), MAX_PATH) - 1));
    // The option is recognised only directly after the program's path.
    const bool pause = argc > 2 && std::strcmp(argv[2], "--pause-for-screenshots") == 0;
    Driver driver(program, pause);
    return driver.run();
}
