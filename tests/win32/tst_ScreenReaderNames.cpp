/*
 * Checks that dialogs built from the templates, and the message boxes a calculation raises, can be
 * read by assistive tools. The DialogNames tests create each template's dialog and compare its
 * live child windows with the template's control list: order, captions, tab stops and texts. The
 * Messages test hooks window activation on its own thread, so that each message box is recorded
 * and dismissed while the calculation that raised it is still running.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <oleacc.h>

#include "pages/DistancePage.h"
#include "platform/ComboBox.h"
#include "platform/Dialog.h"
#include "platform/MessageBox.h"
#include "platform/win32/Native.h"
#include "platform/win32/Utf8.h"
#include "resources/templates/Templates.h"

// What a screen reader meets on Windows: Active Accessibility names an edit field or a combo box
// by the static text created right before it, and reads texts and message boxes by window text.
namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;

std::string textOf(HWND window) {
    return platform::toUtf8(platform::windowText(window));
}

std::string classOf(HWND window) {
    wchar_t name[32] = {};
    GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return platform::toUtf8(name);
}

// The name Active Accessibility gives the window's client object; empty when it has none.
std::string accessibleName(HWND window) {
    IAccessible* accessible = nullptr;
    // mingw-w64's import library gives IID_IAccessible as oleacc.dll's import thunk, not the
    // interface's id: the header's own id serves.
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&accessible))))
        return {};
    // CHILDID_SELF asks for the name of the object itself, not of one of its children.
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::string text;
    // S_OK alone is not enough: the name can still be null, and then the text stays empty.
    if (accessible->get_accName(self, &name) == S_OK && name)
        text = platform::toUtf8(name);
    // The caller owns the returned string; SysFreeString accepts null, so no check is needed.
    SysFreeString(name);
    accessible->Release();
    return text;
}

// Walks the siblings from the top of the z-order down, which is the order of creation as long as
// nothing restacks them.
std::vector<HWND> childrenInCreationOrder(HWND dialog) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

// One test parameter: a name for the test output and the function that yields the template.
struct DialogRow {
    const char* name;
    const DialogTemplate& (*dialogTemplate)();
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the row's raw
// bytes.
void PrintTo(const DialogRow& row, std::ostream* out) {
    *out << row.name;
}

class DialogNames : public testing::TestWithParam<DialogRow> {
protected:
    // COM is initialized once for the suite, on the thread that runs the tests, before any
    // accessible object is requested.
    static void SetUpTestSuite() { CoInitialize(nullptr); }
    static void TearDownTestSuite() { CoUninitialize(); }

    void SetUp() override {
        m_dialog.create();
        // Shown without activation, so the dialog does not take the focus from the window in use.
        ShowWindow(window(), SW_SHOWNOACTIVATE);
    }

    const DialogTemplate& dialogTemplate() const { return GetParam().dialogTemplate(); }
    HWND window() const { return platform::hwndOf(m_dialog.window()); }
    HWND control(int id) const { return GetDlgItem(window(), id); }

private:
    platform::Dialog m_dialog{GetParam().dialogTemplate()};
};

TEST_P(DialogNames, EachCaptionLabelComesRightBeforeItsBox) {
    for (const ControlTemplate& label : dialogTemplate().controls) {
        // A zero buddyId marks a control that captions no box.
        if (label.buddyId == 0)
            continue;
        // The previous sibling in z-order; null if the box is the first child, which ends the test
        // here.
        const HWND before = GetWindow(control(label.buddyId), GW_HWNDPREV);
        ASSERT_NE(before, nullptr) << label.name;
        EXPECT_EQ(classOf(before), "Static") << label.name;
        EXPECT_EQ(textOf(before), label.text) << label.name;
    }
}

TEST_P(DialogNames, EditFieldsAreNamedByTheirCaptions) {
    for (const ControlTemplate& label : dialogTemplate().controls) {
        if (label.buddyId == 0)
            continue;
        const HWND box = control(label.buddyId);
        // Boxes of other window classes are passed over.
        if (classOf(box) == "Edit") {
            EXPECT_EQ(accessibleName(box), label.text) << label.name;
        }
    }
}

// Compares window handles in sequence, so a missing, extra or moved tab stop fails. Tab follows
// the sibling order, which is why that order matters.
TEST_P(DialogNames, TabStopsKeepTheTemplateOrder) {
    std::vector<HWND> expected;
    for (const ControlTemplate& control : dialogTemplate().controls) {
        if (platform::has(control.styles, platform::style::tabStop))
            expected.push_back(this->control(control.id));
    }
    std::vector<HWND> tabStops;
    for (HWND child : childrenInCreationOrder(window())) {
        if ((GetWindowLongPtrW(child, GWL_STYLE) & WS_TABSTOP) != 0)
            tabStops.push_back(child);
    }
    EXPECT_EQ(tabStops, expected);
}

TEST_P(DialogNames, EveryTextIsReadByWindowText) {
    std::vector<std::string> expected;
    for (const ControlTemplate& control : dialogTemplate().controls) {
        if (control.kind == ControlKind::Static || control.kind == ControlKind::PushButton)
            expected.emplace_back(control.text);
    }
    std::vector<std::string> texts;
    for (HWND child : childrenInCreationOrder(window())) {
        const std::string kind = classOf(child);
        // The type mask covers the low style bits, which mean something else on a button: SS_ICON
        // and BS_AUTOCHECKBOX are both 3. The result is therefore used for the Static class alone.
        const bool isIcon = (GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
        if ((kind == "Static" && !isIcon) || kind == "Button")
            texts.push_back(textOf(child));
    }
    // Sorting leaves order out of this comparison, while a text that occurs twice must still be
    // found twice.
    std::sort(expected.begin(), expected.end());
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, expected);
}

INSTANTIATE_TEST_SUITE_P(Templates, DialogNames,
                         testing::Values(DialogRow{"Distance", &templates::distancePage},
                                         DialogRow{"Ifov", &templates::ifovPage},
                                         DialogRow{"Coverage", &templates::coveragePage},
                                         DialogRow{"Camera", &templates::cameraPage},
                                         DialogRow{"About", &templates::aboutPage},
                                         DialogRow{"MainWindow", &templates::mainWindow}),
                         [](const auto& info) { return std::string(info.param.name); });

// A message box as a screen reader reads it, answered as soon as it is up.
struct ReadMessage {
    std::string caption;
    std::string text;
};

// Global because a hook procedure receives no user pointer through which to reach the fixture.
std::vector<ReadMessage> readMessages;
HHOOK messageHook = nullptr;

// Runs inside the activation of a window on the hooked thread, while the call that opened the
// message box has yet to return.
LRESULT CALLBACK readAndAnswer(int code, WPARAM wParam, LPARAM lParam) {
    const auto window = reinterpret_cast<HWND>(wParam);
    constexpr int messageTextId = 0xFFFF;
    // The code is tested first, since wParam is the window being activated under HCBT_ACTIVATE but
    // not under every other code. The text control tells a message box from other dialogs of the
    // same class.
    if (code == HCBT_ACTIVATE && classOf(window) == "#32770" && GetDlgItem(window, messageTextId)) {
        readMessages.push_back({textOf(window), textOf(GetDlgItem(window, messageTextId))});
        // Posted, not sent, so that the box's own message loop handles the OK after activation is
        // complete. Without an answer the calculation would block the test.
        PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(window, IDOK)));
    }
    return CallNextHookEx(messageHook, code, wParam, lParam);
}

class Messages : public testing::Test {
protected:
    void SetUp() override {
        // The list outlives each fixture, so earlier messages must go.
        readMessages.clear();
        // Limited to the current thread; with the procedure in this same process, no module handle
        // is needed.
        messageHook = SetWindowsHookExW(WH_CBT, &readAndAnswer, nullptr, GetCurrentThreadId());
        m_page.create();
    }
    void TearDown() override { UnhookWindowsHookEx(messageHook); }

    platform::Control control(int id) const { return m_page.control(id); }
    // Delivers the notification a button click makes. SendMessageW returns once the page has
    // handled it, so message boxes raised on the way have been recorded by then.
    void calculate() {
        const HWND button = platform::hwndOf(control(templates::distance::Calculate));
        SendMessageW(platform::hwndOf(m_page.window()), WM_COMMAND,
                     MAKEWPARAM(templates::distance::Calculate, BN_CLICKED),
                     reinterpret_cast<LPARAM>(button));
    }

private:
    pages::DistancePage m_page;
};

TEST_F(Messages, TextAndCaptionAreReadByWindowText) {
    // A refused length and two results: both messages from one calculation.
    control(templates::distance::LengthField).setText("abc");
    platform::ComboBox(control(templates::distance::PixelsBox)).setSelection(0);
    calculate();

    // Stops here on another count, as the indexing below needs both entries.
    ASSERT_EQ(readMessages.size(), 2u);
    EXPECT_EQ(readMessages[0].caption, platform::programName());
    EXPECT_EQ(readMessages[0].text, "Please enter a number.");
    EXPECT_EQ(readMessages[1].caption, "Attention");
    EXPECT_EQ(readMessages[1].text, "Only one result！");
}

} // namespace
