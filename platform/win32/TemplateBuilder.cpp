/*
 * Turns a dialog description into the stream of words the dialog manager reads.
 * buildDialogTemplate writes the header, the font and then an entry for each control in creation
 * order, all through one TemplateWriter whose buffer it hands over at the end. The stream carries
 * no field names, so the order and width of the writes are the format: one word too many or too
 * few shifts everything after it.
 */
#include "platform/win32/TemplateBuilder.h"

#include <cstdlib>
#include <string_view>

#include "platform/CreationOrder.h"
#include "platform/win32/CommonControls.h"
#include "platform/win32/Utf8.h"

namespace platform {

namespace {

// The predefined control classes by their ordinals.
constexpr WORD buttonClass = 0x0080;
constexpr WORD editClass = 0x0081;
constexpr WORD staticClass = 0x0082;
constexpr WORD comboBoxClass = 0x0085;

// Before a class or a control's text it says that a number follows instead of a string; as the
// second word of the header it marks the extended format.
constexpr WORD ordinalMarker = 0xFFFF;

class TemplateWriter {
public:
    void word(WORD value) { m_words.push_back(value); }
    // The low word goes first, as a little-endian double word lies in memory.
    void dword(DWORD value) {
        word(LOWORD(value));
        word(HIWORD(value));
    }
    // Kept as a signed 16-bit value: -1 is stored as 0xFFFF.
    void coordinate(int value) { word(static_cast<WORD>(static_cast<short>(value))); }
    // A wide character is one word here, so the text is copied unit by unit and ended with a zero.
    // Empty text is that zero alone.
    void text(std::wstring_view text) {
        m_words.insert(m_words.end(), text.begin(), text.end());
        word(0);
    }
    void ordinal(WORD value) {
        word(ordinalMarker);
        word(value);
    }
    // Every control's entry starts on a double word.
    void alignToDword() {
        // Counted from the start of the template: after 33 words one zero is added, and the entry
        // begins at word 34, which is byte 68.
        if (m_words.size() % 2 != 0)
            word(0);
    }

    std::vector<WORD> take() { return std::move(m_words); }

private:
    std::vector<WORD> m_words;
};

// DS_SHELLFONT asks for the shell's dialog face, which only "MS Shell Dlg" names.
bool isShellFont(const FontTemplate& font) {
    return std::string_view(font.face) == "MS Shell Dlg";
}

DWORD dialogStyle(const DialogTemplate& dialogTemplate, DialogPlacement placement) {
    // Both styles contain DS_SETFONT, which promises the font fields after the caption.
    // buildDialogTemplate writes them for every dialog; leaving them out would make the first
    // control be read as a font.
    DWORD style = isShellFont(dialogTemplate.font) ? DS_SHELLFONT : DS_SETFONT;
    // DS_CONTROL, with WS_EX_CONTROLPARENT from dialogExStyle, lets the Tab key move through the
    // controls of a dialog nested in another.
    if (placement == DialogPlacement::Child)
        return style | WS_CHILD | DS_CONTROL;
    // Frameless still has the system menu and a minimise item, so that Alt+F4 and the menu's
    // Close reach it.
    if (dialogTemplate.frameless)
        return style | WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX;
    return style | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
}

DWORD dialogExStyle(const DialogTemplate& dialogTemplate, DialogPlacement placement) {
    if (placement == DialogPlacement::Child)
        return WS_EX_CONTROLPARENT;
    // WS_EX_APPWINDOW gives the frameless window a taskbar button.
    return dialogTemplate.frameless ? WS_EX_APPWINDOW : 0;
}

DWORD commonStyle(unsigned styles) {
    DWORD style = WS_CHILD;
    if (has(styles, style::visible))
        style |= WS_VISIBLE;
    if (has(styles, style::tabStop))
        style |= WS_TABSTOP;
    if (has(styles, style::disabled))
        style |= WS_DISABLED;
    if (has(styles, style::group))
        style |= WS_GROUP;
    if (has(styles, style::border))
        style |= WS_BORDER;
    return style;
}

// The low style bits mean different things to each control class, so they are chosen by kind and
// joined with the bits of commonStyle in writeControl.
DWORD kindStyle(const ControlTemplate& control) {
    switch (control.kind) {
    case ControlKind::PushButton:
        return BS_PUSHBUTTON;
    // The template height includes the dropped list; the edit field scrolls, so no typed
    // character is refused for want of room.
    case ControlKind::ComboBox:
        return CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL;
    case ControlKind::Edit:
        return ES_AUTOHSCROLL | (has(control.styles, style::readOnly) ? ES_READONLY : 0);
    case ControlKind::Static:
        return has(control.styles, style::clipText) ? SS_LEFTNOWORDWRAP : SS_LEFT;
    case ControlKind::StaticIcon:
        return SS_ICON;
    case ControlKind::TabControl:
        return 0;
    }
    return 0;
}

void writeClass(TemplateWriter& writer, ControlKind kind) {
    switch (kind) {
    case ControlKind::PushButton:
        writer.ordinal(buttonClass);
        return;
    case ControlKind::ComboBox:
        writer.ordinal(comboBoxClass);
        return;
    case ControlKind::Edit:
        writer.ordinal(editClass);
        return;
    case ControlKind::Static:
    case ControlKind::StaticIcon:
        writer.ordinal(staticClass);
        return;
    case ControlKind::TabControl:
        // This class has no ordinal and goes by name. It must be registered by the common controls
        // library before the dialog is created, or the creation fails.
        writer.text(WC_TABCONTROLW);
        return;
    }
}

void writeControl(TemplateWriter& writer, const ControlTemplate& control) {
    writer.alignToDword();
    writer.dword(0); // help id
    writer.dword(0); // extended style
    writer.dword(commonStyle(control.styles) | kindStyle(control));
    writer.coordinate(control.x);
    writer.coordinate(control.y);
    writer.coordinate(control.width);
    writer.coordinate(control.height);
    // An id of -1 is written as 0xFFFFFFFF.
    writer.dword(static_cast<DWORD>(control.id));
    writeClass(writer, control.kind);
    // A static icon names its icon by resource number.
    if (control.kind == ControlKind::StaticIcon)
        writer.ordinal(static_cast<WORD>(std::atoi(control.text)));
    else
        writer.text(toWide(control.text));
    writer.word(0); // no creation data
}

} // namespace

std::vector<WORD> buildDialogTemplate(const DialogTemplate& dialogTemplate,
                                      DialogPlacement placement, const wchar_t* windowClass) {
    TemplateWriter writer;
    writer.word(1);             // version
    writer.word(ordinalMarker); // extended template
    writer.dword(0);            // help id
    writer.dword(dialogExStyle(dialogTemplate, placement));
    writer.dword(dialogStyle(dialogTemplate, placement));
    // The dialog manager reads this many entries, so creationOrder has to yield the same number of
    // controls.
    writer.word(static_cast<WORD>(dialogTemplate.controls.size()));
    writer.coordinate(0);
    writer.coordinate(0);
    writer.coordinate(dialogTemplate.width);
    writer.coordinate(dialogTemplate.height);
    writer.word(0); // no menu
    writer.text(windowClass);
    writer.text(L""); // caption
    writer.word(static_cast<WORD>(dialogTemplate.font.pointSize));
    writer.word(static_cast<WORD>(dialogTemplate.font.weight));
    // One word holds two byte fields: italic in the low byte, the character set in the high one.
    writer.word(MAKEWORD(FALSE, DEFAULT_CHARSET)); // not italic
    writer.text(toWide(dialogTemplate.font.face));
    for (const ControlTemplate* control : creationOrder(dialogTemplate))
        writeControl(writer, *control);
    return writer.take();
}

} // namespace platform
