#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/Control.h"
#include "platform/Geometry.h"
#include "platform/web/Boundary.h"

// The web binding's side of the handles: a control is its elements in the page.
namespace platform {

class DialogElements;

enum class NativeKind { Dialog, PushButton, ComboBox, Edit, Static, StaticIcon, TabControl };

// The two geometries the page may show a dialog in: the template's, or its compact layout on a
// screen narrower than the window.
enum class Layout { Desktop, Compact };

// What a tab control is in one layout, for placing its pages in the other.
struct TabControlFacts {
    Size size;
    int stripBottom = 0;
    // The place its dialog last gave a page in this layout.
    std::optional<Rect> pagePlace;
};

struct NativeControl {
    explicit NativeControl(NativeKind kind) : kind(kind) {}

    NativeKind kind;
    // What takes the focus, the keys and the text: a combo box's text field (role combobox), a
    // push button's <button>, an edit field's <input>, a tab control's tab list (its tabs are
    // the list's children, role tab), a dialog's own container.
    web::Element element;
    // What is placed, shown and hidden within the parent: for a combo box the box around its
    // field, drop button and list; for a tab control the box around its tab list, its pane and
    // the pages made as its children; for every other kind the element itself.
    web::Element frame;
    // The window of the dialog whose template made the control, or which it is.
    DialogElements* host = nullptr;
    // The template's id and name; a dialog's window has 0 and "dialog".
    int id = 0;
    const char* name = "";
    // The size it was placed at; a length of -1 is left to the page's layout.
    Size placed{-1, -1};
    // Where the template places it, in pixels.
    Rect templatePlace;
    // The pixel size of its text, as its dialog's font or a font set on it gives it.
    int fontPixelSize = 0;
    bool ownFont = false;
    // A tab control's tabs, left to right, their texts, and what it is in each layout.
    std::vector<Rect> tabs;
    std::vector<std::string> tabTexts;
    std::array<TabControlFacts, 2> layouts;
};

inline NativeControl& nativeOf(Control control) {
    return *control.native();
}

inline Control controlOf(NativeControl& native) {
    return Control(&native);
}

} // namespace platform
