#include "platform/Control.h"

#include "platform/Dialog.h"
#include "platform/Font.h"
#include "platform/Icon.h"
#include "platform/web/DialogElements.h"
#include "platform/web/Fonts.h"
#include "platform/web/Icons.h"
#include "platform/web/Native.h"
#include "platform/web/Ui.h"

using emscripten::val;

namespace platform {

namespace {

DialogElements* hostOfWindow(const NativeControl& native) {
    return native.kind == NativeKind::Dialog ? &static_cast<DialogElements&>(native.dialog->host())
                                             : nullptr;
}

} // namespace

std::string Control::text() const {
    return web::ui().call<std::string>("text", nativeOf(*this).element);
}

void Control::setText(std::string_view text) {
    web::ui().call<void>("setText", nativeOf(*this).element, std::string(text));
}

void Control::setFont(const Font& font) {
    if (const FontData* data = font.data())
        web::ui().call<void>("setFont", nativeOf(*this).element, data->pixelSize, data->weight);
}

void Control::setIcon(const Icon& icon) {
    const NativeControl& native = nativeOf(*this);
    const Size size = standardIconSize();
    if (native.kind == NativeKind::PushButton)
        web::ui().call<void>("setButtonIcon", native.element, std::string(iconName(icon)),
                             size.width, size.height);
    else if (native.kind == NativeKind::Dialog)
        web::ui().call<void>("setWindowIcon", std::string(iconName(icon)));
}

void Control::setFocus() {
    web::ui().call<void>("focusControl", nativeOf(*this).element, false);
}

void Control::selectAll() {
    const NativeControl& native = nativeOf(*this);
    if (native.kind == NativeKind::ComboBox || native.kind == NativeKind::Edit)
        web::ui().call<void>("selectAllOf", native.element);
}

void Control::hide() {
    nativeOf(*this).frame.set("hidden", true);
}

void Control::placeAndShow(Rect rectInParent) {
    NativeControl& native = nativeOf(*this);
    if (DialogElements* host = hostOfWindow(native)) {
        host->placeAndShow(rectInParent);
        return;
    }
    web::ui().call<void>("place", native.element, rectInParent.left, rectInParent.top,
                         rectInParent.width, rectInParent.height);
    native.frame.set("hidden", false);
}

Rect Control::clientRect() const {
    const NativeControl& native = nativeOf(*this);
    if (DialogElements* host = hostOfWindow(native))
        return Rect::at({0, 0}, host->size());
    return {0, 0, native.frame["offsetWidth"].as<int>(), native.frame["offsetHeight"].as<int>()};
}

Control controlAt(const val& element) {
    const auto address = web::ui().call<val>("controlOf", element).as<std::uintptr_t>();
    return Control(reinterpret_cast<NativeControl*>(address));
}

} // namespace platform
