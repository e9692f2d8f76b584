#include "platform/web/ControlElements.h"

#include <string>

#include "platform/web/DialogUnits.h"
#include "platform/web/Fonts.h"
#include "platform/web/Icons.h"
#include "platform/web/Ui.h"

using emscripten::val;

namespace platform {

namespace {

NativeKind nativeKindOf(ControlKind kind) {
    switch (kind) {
    case ControlKind::PushButton:
        return NativeKind::PushButton;
    case ControlKind::ComboBox:
        return NativeKind::ComboBox;
    case ControlKind::Edit:
        return NativeKind::Edit;
    case ControlKind::Static:
        return NativeKind::Static;
    case ControlKind::StaticIcon:
        return NativeKind::StaticIcon;
    case ControlKind::TabControl:
        return NativeKind::TabControl;
    }
    return NativeKind::Static;
}

} // namespace

void mark(NativeControl& native) {
    web::ui().call<void>("markControl", native.element, native.frame, web::token(&native),
                         std::string(native.name));
}

std::unique_ptr<NativeControl> makeControlElements(const ControlTemplate& control,
                                                   const DialogUnits& units, const FontData& font,
                                                   const val& container, DialogElements* host,
                                                   Dialog& dialog) {
    const val ui = web::ui();
    auto native = std::make_unique<NativeControl>(
        NativeControl{nativeKindOf(control.kind), val::undefined(), val::undefined()});
    native->dialog = &dialog;
    native->id = control.id;
    native->name = control.name;
    const std::string text = control.text;
    int width = units.toPixelsX(control.width);
    int height = units.toPixelsY(control.height);

    switch (control.kind) {
    case ControlKind::PushButton:
        native->element =
            ui.call<val>("createButton", web::token(host), container, control.id, text);
        break;
    case ControlKind::ComboBox:
        native->element = ui.call<val>("createComboBox", container);
        // The template's height includes the dropped list; the closed box is as high as its
        // font needs.
        height = -1;
        break;
    case ControlKind::Edit:
        native->element =
            ui.call<val>("createEdit", container, has(control.styles, style::readOnly),
                         has(control.styles, style::border));
        break;
    case ControlKind::Static: {
        native->element =
            ui.call<val>("createStatic", container, text, has(control.styles, style::clipText));
        if (growsToOneLine(control))
            width =
                widthShowing(ui.call<int>("textWidth", text, font.pixelSize, font.weight), width);
        break;
    }
    case ControlKind::StaticIcon: {
        const Size icon = standardIconSize();
        native->element = ui.call<val>("createStaticIcon", container,
                                       std::string(iconName(static_cast<IconId>(std::stoi(text)))),
                                       icon.width, icon.height);
        width = icon.width;
        height = icon.height;
        break;
    }
    case ControlKind::TabControl:
        native->element = ui.call<val>("createTabControl", web::token(host), container, control.id);
        break;
    }
    const val frame = native->element["vcFrame"];
    native->frame = frame.isUndefined() ? native->element : frame;
    mark(*native);
    ui.call<void>("place", native->element, units.toPixelsX(control.x), units.toPixelsY(control.y),
                  width, height);
    const bool takesFocus = native->kind == NativeKind::PushButton ||
                            native->kind == NativeKind::ComboBox ||
                            native->kind == NativeKind::Edit;
    if (takesFocus)
        native->element.set("tabIndex", has(control.styles, style::tabStop) ? 0 : -1);
    if (has(control.styles, style::tabStop))
        ui.call<void>("addTabStop", container, native->element);
    if (has(control.styles, style::disabled))
        ui.call<void>("setEnabled", native->element, false);
    if (!has(control.styles, style::visible))
        native->frame.set("hidden", true);
    return native;
}

} // namespace platform
