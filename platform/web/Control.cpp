/*
 * Passes the common control calls to the page by the control's element, and records on the
 * program's side the font size and the size a control was placed at. placeAndShow() stores the
 * size that clientRect() later answers from. A dialog's own window goes through the same class,
 * but its placing and measuring are left to its DialogElements host.
 */
#include "platform/Control.h"

#include "platform/Dialog.h"
#include "platform/Font.h"
#include "platform/Icon.h"
#include "platform/web/Boundary.h"
#include "platform/web/DialogElements.h"
#include "platform/web/Fonts.h"
#include "platform/web/Icons.h"
#include "platform/web/Native.h"

namespace platform {

namespace page = web::page;

namespace {

// Child controls carry a host as well, set in describeControls(), so a host alone does not mark a
// window; the kind has to be tested.
DialogElements* hostOfWindow(const NativeControl& native) {
    return native.kind == NativeKind::Dialog ? native.host : nullptr;
}

} // namespace

std::string Control::text() const {
    return page::text(nativeOf(*this).element);
}

void Control::setText(std::string_view text) {
    page::setText(nativeOf(*this).element, text);
}

void Control::setFont(const Font& font) {
    // A font without data leaves the control's font and its ownFont mark as they were.
    if (const FontData* data = font.data()) {
        nativeOf(*this).fontPixelSize = data->pixelSize;
        nativeOf(*this).ownFont = true;
        page::setFont(nativeOf(*this).element, data->pixelSize, data->weight);
    }
}

void Control::setIcon(const Icon& icon) {
    const NativeControl& native = nativeOf(*this);
    const IconData* data = icon.data();
    if (!data)
        return;
    const Size size = standardIconSize();
    // Only a push button and a dialog window take an icon; for other kinds the call has no effect.
    if (native.kind == NativeKind::PushButton)
        page::setButtonIcon(native.element, data->name, size.width, size.height);
    else if (native.kind == NativeKind::Dialog)
        page::setWindowIcon(data->name);
}

void Control::setFocus() {
    page::focusControl(nativeOf(*this).element, false);
}

void Control::selectAll() {
    const NativeControl& native = nativeOf(*this);
    // Other kinds are passed over without a call to the page.
    if (native.kind == NativeKind::ComboBox || native.kind == NativeKind::Edit)
        page::selectAll(native.element);
}

void Control::hide() {
    page::setShown(nativeOf(*this).element, false);
}

void Control::placeAndShow(Rect rectInParent) {
    NativeControl& native = nativeOf(*this);
    if (DialogElements* host = hostOfWindow(native)) {
        host->placeAndShow(rectInParent);
        return;
    }
    // Recorded along with the placing, or clientRect() would go on answering with the earlier
    // size.
    native.placed = rectInParent.size();
    page::place(native.element, rectInParent.left, rectInParent.top, rectInParent.width,
                rectInParent.height);
    page::setShown(native.element, true);
}

Rect Control::clientRect() const {
    const NativeControl& native = nativeOf(*this);
    if (DialogElements* host = hostOfWindow(native))
        return Rect::at({0, 0}, host->size());
    // Placed at a size, a control has it without laying the page out.
    if (native.placed.width >= 0 && native.placed.height >= 0)
        return Rect::at({0, 0}, native.placed);
    // A negative side means the page decides it, as with the height of -1 that a combo box gets
    // from its template, so the page has to measure the control.
    const std::vector<int> size = page::clientSize(native.element);
    return {0, 0, size[0], size[1]};
}

} // namespace platform
