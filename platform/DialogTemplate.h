#pragma once

#include <algorithm>
#include <span>
#include <string_view>

namespace platform {

enum class ControlKind { PushButton, ComboBox, Edit, Static, StaticIcon, TabControl };

namespace style {
inline constexpr unsigned visible = 1u << 0;
inline constexpr unsigned tabStop = 1u << 1;
inline constexpr unsigned disabled = 1u << 2;
inline constexpr unsigned readOnly = 1u << 3;
inline constexpr unsigned border = 1u << 4;
inline constexpr unsigned group = 1u << 5;
// A static text cut at its template width; others grow to show their text in the template font.
inline constexpr unsigned clipText = 1u << 6;
// A static text the program rewrites as the user works: it wraps within its template size, and
// assistive tools announce each new text.
inline constexpr unsigned liveText = 1u << 7;
} // namespace style

inline bool has(unsigned styles, unsigned flag) {
    return (styles & flag) != 0;
}

// One control of a dialog template; positions and sizes are in dialog units.
struct ControlTemplate {
    ControlKind kind;
    int id;           // -1 for controls the code never addresses
    const char* name; // object name, for finding the control in tests and tools
    const char* text; // caption, or the resource number of a static icon
    int x, y, width, height;
    unsigned styles;
    int buddyId = 0; // the control a caption label names for assistive tools
};

// A static text that the template font would cut gets wide enough for its text.
inline bool growsToItsText(const ControlTemplate& control) {
    return control.kind == ControlKind::Static && !has(control.styles, style::clipText) &&
           !has(control.styles, style::liveText);
}

// Template widths were chosen for another face, so a one-line caption grows to show all of its
// text instead of wrapping or being cut; a text with line breaks of its own wraps within its
// template width.
inline bool growsToOneLine(const ControlTemplate& control) {
    return growsToItsText(control) &&
           std::string_view(control.text).find('\n') == std::string_view::npos;
}

// The width of a caption that grows to one line, for a text `textWidth` pixels wide.
inline int widthShowing(int textWidth, int width) {
    return std::max(width, textWidth + 1);
}

struct FontTemplate {
    const char* face;
    int pointSize;
    int weight;
};

// Where a control stands in a dialog's compact layout, for a narrow screen such as a phone's:
// in pixels of a dialog laid out `CompactLayout::width` wide, which is then scaled to the screen.
struct CompactPlace {
    const char* name; // the control's template name
    int x, y, width, height;
};

// A second geometry for the same controls, which a binding for narrow screens may choose
// instead of the template's places.
struct CompactLayout {
    int width, height;
    int fontPixelSize; // of the dialog's own font
    std::span<const CompactPlace> places;
};

struct DialogTemplate {
    int width, height; // dialog units
    FontTemplate font;
    std::span<const ControlTemplate> controls;
    bool frameless = false; // a top-level window without title bar or border
    const CompactLayout* compact = nullptr;
};

} // namespace platform
