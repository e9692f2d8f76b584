/*
 * Creates a dialog's elements through calls to the page's scripts and turns the events those
 * scripts report into calls on the Dialog. create makes the container and controls and runs the
 * initialisation; runModal and startModal call it if needed, show the window and differ in how
 * endModal's result reaches the caller. Events come in through velkcalc_dialog_event and handle,
 * which also paints when the page asks for it. The scripts know the host and its controls by
 * tokens taken from their addresses, so these objects must stay put.
 */
#include "platform/web/DialogHost.h"

#include <algorithm>
#include <emscripten.h>
#include <string>
#include <utility>

#include "platform/Painter.h"
#include "platform/web/DialogUnits.h"
#include "platform/web/Icons.h"
#include "platform/web/NativePainter.h"
#include "platform/web/Ui.h"

using emscripten::val;

namespace platform {

namespace {

// What the page's scripts report, by their codes (page/base.js).
enum class Event {
    // Numbered from 0 by position, KeyDown 0 to CloseRequest 8. A new event put in the middle
    // would shift the codes after it and break the match with the scripts.
    KeyDown,
    PointerDown,
    PointerMove,
    PointerUp,
    Command,
    TabChanging,
    TabChanged,
    Repaint,
    CloseRequest
};

// The page's scripts name Enter 0, Escape 1 and any other key 2.
Key keyOf(int code) {
    switch (code) {
    case 0:
        return Key::Enter;
    case 1:
        return Key::Escape;
    default:
        return Key::Other;
    }
}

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

void mark(NativeControl& native) {
    web::ui().call<void>("markControl", native.element, native.frame, web::token(&native),
                         std::string(native.name));
}

// Suspends the C++ caller until the promise settles, while the page goes on delivering events, so
// hooks run and endModal can be called during the wait. This needs a build with Emscripten's
// support for suspending.
EM_ASYNC_JS(int, waitForModalEnd, (std::uintptr_t host),
            { return await Module['velkcalcUi'].modalEnd(host); });

} // namespace

DialogHost::DialogHost(Dialog& dialog)
    : m_dialog(dialog), m_window{NativeKind::Dialog, val::undefined(), val::undefined()} {
    m_window.dialog = &dialog;
    m_window.name = "dialog";
}

DialogHost::~DialogHost() {
    if (m_created)
        web::ui().call<void>("destroyDialog", m_window.element);
}

void DialogHost::create(NativeControl* parent) {
    // Set before the hooks run, so that an endModal from one of them is acted on rather than
    // ignored.
    m_created = true;
    const val ui = web::ui();
    const val parentFrame = parent ? parent->frame : val::undefined();
    m_window.element =
        ui.call<val>("createDialog", web::token(this), parentFrame, parent == nullptr);
    m_window.frame = m_window.element;
    mark(m_window);
    if (parent && parent->kind == NativeKind::TabControl)
        ui.call<void>("adoptPage", parent->element, m_window.element);

    // The container exists by now, but its controls do not and its size is not set: in this hook
    // window() can be used, while control() finds nothing.
    m_dialog.onCreate();
    const DialogTemplate& dialogTemplate = m_dialog.dialogTemplate();
    const FontData font = templateFont(dialogTemplate.font);
    ui.call<void>("setFont", m_window.element, font.pixelSize, font.weight);
    const DialogUnits units(font);
    m_size = {units.toPixelsX(dialogTemplate.width), units.toPixelsY(dialogTemplate.height)};
    m_window.element["style"].set("width", std::to_string(m_size.width) + "px");
    m_window.element["style"].set("height", std::to_string(m_size.height) + "px");
    m_window.element.set("vcWidth", m_size.width);
    m_window.element.set("vcHeight", m_size.height);

    for (const ControlTemplate& control : dialogTemplate.controls)
        makeControl(control, units, font);
    // The controls were made in template order.
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        // Done in a second pass because a buddy may stand later in the template than the control
        // that refers to it. A buddyId of 0 means no buddy.
        const NativeControl* buddy = this->control(dialogTemplate.controls[i].buddyId);
        if (dialogTemplate.controls[i].buddyId != 0 && buddy)
            ui.call<void>("nameBy", m_controls[i]->element, buddy->element);
    }

    if (m_dialog.onInitDialog())
        takeFocus();
    invalidate();
}

// Each kind makes its element and may override the template's width and height; the steps after
// the switch are shared. The control is appended to m_controls, so positions there match those in
// the template, which create relies on.
void DialogHost::makeControl(const ControlTemplate& control, const DialogUnits& units,
                             const FontData& font) {
    const val ui = web::ui();
    const val container = m_window.element;
    auto native = std::make_unique<NativeControl>(
        NativeControl{nativeKindOf(control.kind), val::undefined(), val::undefined()});
    native->dialog = &m_dialog;
    native->id = control.id;
    native->name = control.name;
    const std::string text = control.text;
    int width = units.toPixelsX(control.width);
    int height = units.toPixelsY(control.height);

    switch (control.kind) {
    case ControlKind::PushButton:
        native->element =
            ui.call<val>("createButton", web::token(this), container, control.id, text);
        break;
    case ControlKind::ComboBox:
        native->element = ui.call<val>("createComboBox", container);
        native->dropButton = native->element["vcCombo"]["button"];
        native->list = native->element["vcCombo"]["list"];
        // The template's height includes the dropped list; the closed box is as high as its
        // font needs.
        height = -1;
        break;
    case ControlKind::Edit:
        native->element =
            ui.call<val>("createEdit", container, has(control.styles, style::readOnly),
                         has(control.styles, style::border));
        break;
    // If a one-line caption that may grow measures 71 pixels and its template width is 60, the
    // width becomes 72, with one pixel to spare; if it measures 40, max(60, 41) leaves 60.
    case ControlKind::Static: {
        native->element =
            ui.call<val>("createStatic", container, text, has(control.styles, style::clipText));
        // Template widths were chosen for another face: a one-line caption grows to show all
        // of its text; a text with line breaks of its own wraps within its template width.
        if (growsToItsText(control) && text.find('\n') == std::string::npos)
            width =
                std::max(width, ui.call<int>("textWidth", text, font.pixelSize, font.weight) + 1);
        break;
    }
    case ControlKind::StaticIcon: {
        // The template's text carries the icon's number here and must start with one for stoi. The
        // template's size gives way to the standard icon size.
        const Size icon = standardIconSize();
        native->element = ui.call<val>("createStaticIcon", container,
                                       std::string(iconName(static_cast<IconId>(std::stoi(text)))),
                                       icon.width, icon.height);
        width = icon.width;
        height = icon.height;
        break;
    }
    case ControlKind::TabControl:
        native->element = ui.call<val>("createTabControl", web::token(this), container, control.id);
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
    // A tabIndex of -1 keeps the control out of the page's Tab order but still lets a click or a
    // script focus it. Tab controls get no tabIndex here, though they can still become a tab stop
    // below.
    if (takesFocus)
        native->element.set("tabIndex", has(control.styles, style::tabStop) ? 0 : -1);
    if (has(control.styles, style::tabStop)) {
        ui.call<void>("addTabStop", container, native->element);
        // A borrowed pointer: the object keeps its address when the unique_ptr moves into
        // m_controls. takeFocus walks this list in template order.
        m_tabStops.push_back(native.get());
    }
    if (has(control.styles, style::disabled))
        ui.call<void>("setEnabled", native->element, false);
    if (!has(control.styles, style::visible))
        native->frame.set("hidden", true);
    m_controls.push_back(std::move(native));
}

void DialogHost::show() {
    web::ui().call<void>("showCentred", m_window.element);
}

int DialogHost::runModal() {
    if (!m_created)
        create(nullptr);
    show();
    return waitForModalEnd(reinterpret_cast<std::uintptr_t>(this));
}

void DialogHost::startModal(std::function<void(int)> ended) {
    if (!m_created)
        create(nullptr);
    m_ended = std::move(ended);
    show();
}

void DialogHost::endModal(int result) {
    if (!m_created)
        return;
    m_window.element.set("hidden", true);
    web::ui().call<void>("endModal", web::token(this), result);
    // Emptied before the call, so the callback can start the dialog again and set a new one, and a
    // second endModal does not repeat the result. Nothing here touches the host after the callback
    // returns.
    if (m_ended)
        std::exchange(m_ended, nullptr)(result);
}

void DialogHost::takeFocus() {
    // The first tab stop in template order that is not disabled gets the focus; with none, the
    // window itself does.
    for (NativeControl* control : m_tabStops) {
        if (!control->element["disabled"].as<bool>()) {
            web::ui().call<void>("focusControl", control->element, true);
            return;
        }
    }
    web::ui().call<void>("focusControl", m_window.element, false);
}

NativeControl* DialogHost::control(int id) {
    for (const auto& control : m_controls)
        if (control->id == id && id != -1)
            return control.get();
    return nullptr;
}

void DialogHost::placeAndShow(Rect rectInParent) {
    m_size = rectInParent.size();
    web::ui().call<void>("place", m_window.element, rectInParent.left, rectInParent.top,
                         rectInParent.width, rectInParent.height);
    m_window.element.set("hidden", false);
    invalidate();
}

void DialogHost::invalidate() {
    web::ui().call<void>("paintSoon", m_window.element);
}

void DialogHost::paint() {
    if (!m_created)
        return;
    const val ui = web::ui();
    // A colour key or a region gives the window a shape, and only then is the painter given
    // `shown` to fill.
    const bool shaped = m_colourKey || m_region;
    ShapeRows shown;
    NativePainter native{
        m_window.element["vcSurface"],
        ui.call<double>("prepareSurface", m_window.element, m_size.width, m_size.height),
        m_colourKey, shaped ? &shown : nullptr};
    Painter painter(native);
    m_dialog.onPaint(painter);
    if (!shaped)
        return;
    if (m_region) {
        // The ratio turns the region into rows of device pixels. They first cut `shown` and then
        // bound what stays on the canvas, so the shape sent below does not extend past the region.
        const Rect& rect = m_region->rect;
        const std::vector<PixelRow> region =
            deviceRows(rect.left, rect.top, rect.right(), rect.bottom(), m_region->ellipse.width,
                       m_region->ellipse.height, native.ratio);
        shown.intersect(region);
        // The view passed below points into the program's own memory instead of copying it, so the
        // vector has to be a named local that lives through the call, and the script must not keep
        // the view.
        const std::vector<int> inside = flatRects(rectsOfRows(region));
        ui.call<void>("clearOutside", native.canvas,
                      val(emscripten::typed_memory_view(inside.size(), inside.data())));
    }
    const std::vector<int> rects = flatRects(shown.rects());
    ui.call<void>("setShape", m_window.element,
                  val(emscripten::typed_memory_view(rects.size(), rects.data())), native.ratio);
}

void DialogHost::setRoundRectRegion(Rect rect, Size ellipse) {
    m_region = Region{rect, ellipse};
    invalidate();
}

void DialogHost::colourControlsBlackOnWhite() {
    m_window.element["classList"].call<void>("add", std::string("vc-black-on-white"));
}

void DialogHost::capturePointer() {
    web::ui().call<void>("capturePointer", m_window.element);
}

void DialogHost::releasePointer() {
    web::ui().call<void>("releasePointer", m_window.element);
}

void DialogHost::moveWindow(Point topLeft) {
    web::ui().call<void>("moveWindow", m_window.element, topLeft.x, topLeft.y);
}

int DialogHost::handle(int code, int a, int b, int c, int d, int e) {
    // What the numbers mean depends on the code: pointer events use a, b and c, d as two points,
    // PointerMove also e as the button flag; KeyDown puts a key code in a, and the command and tab
    // events a control id. Only KeyDown can return anything but 0, and an unknown code does
    // nothing.
    const PointerPosition position{{a, b}, {c, d}};
    switch (static_cast<Event>(code)) {
    case Event::KeyDown:
        return m_dialog.preTranslateKeyDown(keyOf(a)) ? 1 : 0;
    case Event::PointerDown:
        m_dialog.onLeftButtonDown(position);
        break;
    case Event::PointerMove:
        m_dialog.onPointerMove(position, e != 0);
        break;
    case Event::PointerUp:
        m_dialog.onLeftButtonUp(position);
        break;
    case Event::Command:
        m_dialog.onCommand(a);
        break;
    case Event::TabChanging:
        m_dialog.onTabSelectionChanging(a);
        break;
    case Event::TabChanged:
        m_dialog.onTabSelectionChanged(a);
        break;
    case Event::Repaint:
        paint();
        break;
    case Event::CloseRequest:
        m_dialog.onCancel();
        break;
    }
    return 0;
}

} // namespace platform

// Called by the scripts with the token create gave them, so the host must still exist. C linkage
// keeps the name unmangled, and EMSCRIPTEN_KEEPALIVE stops the linker from dropping the function.
extern "C" EMSCRIPTEN_KEEPALIVE int velkcalc_dialog_event(platform::DialogHost* host, int code,
                                                          int a, int b, int c, int d, int e) {
    return host->handle(code, a, b, c, d, e);
}
