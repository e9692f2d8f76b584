/*
 * Turns a dialog template into two parallel lists: the descriptions from which the page makes the
 * controls, and the NativeControl objects the program keeps. Entry i of both comes from control i
 * of the template, which the caption step relies on. A control's place is first worked out from
 * dialog units and adjusted for its kind; a compact layout may then override it. The template's
 * place is stored all the same, so placeIn() can answer again for another layout.
 */
#include "platform/web/ControlElements.h"

#include <algorithm>
#include <span>
#include <string>

#include "platform/CreationOrder.h"
#include "platform/web/DialogUnits.h"
#include "platform/web/FaceMetrics.h"
#include "platform/web/Fonts.h"
#include "platform/web/Icons.h"
#include "platform/web/Layouts.h"

namespace platform {

namespace {

// One kind in two enums: the one the program's side tests and the one the page is told.
struct Kinds {
    NativeKind native;
    web::ControlKind page;
};

Kinds kindsOf(ControlKind kind) {
    switch (kind) {
    case ControlKind::PushButton:
        return {NativeKind::PushButton, web::ControlKind::PushButton};
    case ControlKind::ComboBox:
        return {NativeKind::ComboBox, web::ControlKind::ComboBox};
    case ControlKind::Edit:
        return {NativeKind::Edit, web::ControlKind::Edit};
    case ControlKind::Static:
        return {NativeKind::Static, web::ControlKind::Static};
    case ControlKind::StaticIcon:
        return {NativeKind::StaticIcon, web::ControlKind::StaticIcon};
    case ControlKind::TabControl:
        return {NativeKind::TabControl, web::ControlKind::TabControl};
    }
    // Reached only by a value outside the cases, which is then treated as static text.
    return {NativeKind::Static, web::ControlKind::Static};
}

// Where the template places the control, in pixels of the template font's dialog units.
Rect templatePlaceOf(const ControlTemplate& control, const DialogUnits& units,
                     const FontData& font) {
    Rect place{units.toPixelsX(control.x), units.toPixelsY(control.y),
               units.toPixelsX(control.width), units.toPixelsY(control.height)};
    switch (control.kind) {
    case ControlKind::ComboBox:
        // The template's height includes the dropped list; the closed box is as high as its
        // font needs.
        place.height = -1;
        break;
    case ControlKind::Static:
        // Text that may grow to one line is measured at this font's pixel size; the width follows
        // from that measure and the template's own width.
        if (growsToOneLine(control))
            place.width = widthShowing(textWidth(control.text, font.pixelSize), place.width);
        break;
    case ControlKind::StaticIcon:
        // An icon keeps the template's corner but takes the standard size, whatever width and
        // height the template gives.
        place = Rect::at(place.topLeft(), standardIconSize());
        break;
    default:
        break;
    }
    return place;
}

web::ControlDescription describe(const ControlTemplate& control, const NativeControl& native,
                                 Rect place) {
    web::ControlDescription description;
    // The address of the program's object, passed as a number. It holds only as long as that
    // NativeControl lives at the same place.
    description.token = reinterpret_cast<std::uintptr_t>(&native);
    description.kind = kindsOf(control.kind).page;
    description.id = control.id;
    description.name = control.name;
    description.text = control.text;
    // The text of a static icon is its icon number in digits, "12" for icon 12; std::stoi throws
    // if the text does not start with a number.
    if (control.kind == ControlKind::StaticIcon)
        description.icon = iconNameOf(static_cast<IconId>(std::stoi(control.text)));
    description.left = place.left;
    description.top = place.top;
    description.width = place.width;
    description.height = place.height;
    description.tabStop = has(control.styles, style::tabStop);
    description.disabled = has(control.styles, style::disabled);
    // The template marks what is visible and the page is told what is hidden, hence the negation.
    description.hidden = !has(control.styles, style::visible);
    description.readOnly = has(control.styles, style::readOnly);
    description.border = has(control.styles, style::border);
    description.clip = has(control.styles, style::clipText);
    description.live = has(control.styles, style::liveText);
    // -1 stands for no caption; describeControls() puts in the index once all controls are
    // described.
    description.namedBy = -1;
    return description;
}

} // namespace

Rect placeIn(const NativeControl& control, const DialogTemplate& dialogTemplate, Layout layout) {
    // Compact places are found by the control's name, not its id, so a name changed in the control
    // list alone loses its compact place.
    if (layout == Layout::Compact && dialogTemplate.compact)
        if (const std::optional<Rect> place = compactPlace(*dialogTemplate.compact, control.name))
            return *place;
    return control.templatePlace;
}

DialogControls describeControls(const DialogTemplate& dialogTemplate, const DialogUnits& units,
                                const FontData& font, DialogElements& host, Layout layout) {
    DialogControls controls;
    for (const ControlTemplate& control : dialogTemplate.controls) {
        auto native = std::make_unique<NativeControl>(kindsOf(control.kind).native);
        // A plain pointer that owns nothing: the host has to outlive the controls.
        native->host = &host;
        native->id = control.id;
        native->name = control.name;
        native->templatePlace = templatePlaceOf(control, units, font);
        const Rect place = placeIn(*native, dialogTemplate, layout);
        // With the size known from the start, clientRect() need not ask the page, unless a side is
        // -1.
        native->placed = place.size();
        native->fontPixelSize = dialogFontPixelSize(dialogTemplate, layout);
        // Has to come before the move below, which leaves `native` empty. The move hands over the
        // pointer and not the object, so the address in the token stays right, also when the list
        // grows.
        controls.descriptions.push_back(describe(control, *native, place));
        controls.natives.push_back(std::move(native));
    }
    // A caption names its buddy, the first control with the buddy's id.
    const std::span<const ControlTemplate> templates = dialogTemplate.controls;
    for (std::size_t caption = 0; caption < templates.size(); ++caption) {
        const auto buddy =
            std::find_if(templates.begin(), templates.end(), [&](const ControlTemplate& control) {
                return isCaptionOf(templates[caption], control);
            });
        // The buddy's offset among the templates is also its index among the descriptions: a
        // caption at 2 with its buddy at 3 sets descriptions[3].namedBy to 2. Where two captions
        // lead to the same control, the later one stays.
        if (buddy != templates.end())
            controls.descriptions[buddy - templates.begin()].namedBy = static_cast<int>(caption);
    }
    return controls;
}

} // namespace platform
