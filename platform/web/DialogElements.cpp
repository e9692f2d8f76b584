#include "platform/web/DialogElements.h"

#include <algorithm>
#include <emscripten.h>
#include <string>
#include <utility>

#include "platform/Painter.h"
#include "platform/web/ControlElements.h"
#include "platform/web/DialogUnits.h"
#include "platform/web/Icons.h"
#include "platform/web/NativePainter.h"
#include "platform/web/TestHooks.h"
#include "platform/web/Ui.h"

using emscripten::val;

namespace platform {

namespace {

// What the page's scripts report, by their codes (page/base.js).
enum class Event {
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

EM_ASYNC_JS(int, waitForModalEnd, (std::uintptr_t host),
            { return await Module['velkcalcUi'].modalEnd(host); });

} // namespace

DialogElements::DialogElements(Dialog& dialog)
    : DialogHost(dialog), m_window{NativeKind::Dialog, val::undefined(), val::undefined()} {
    m_window.dialog = &dialog;
    m_window.name = "dialog";
}

DialogElements::~DialogElements() {
    if (m_created)
        web::ui().call<void>("destroyDialog", m_window.element);
}

void DialogElements::createWindow(Control parentControl) {
    m_created = true;
    NativeControl* parent = parentControl.native();
    const val ui = web::ui();
    const val parentFrame = parent ? parent->frame : val::undefined();
    m_window.element =
        ui.call<val>("createDialog", web::token(this), parentFrame, parent == nullptr);
    m_window.frame = m_window.element;
    mark(m_window);
    if (parent && parent->kind == NativeKind::TabControl)
        ui.call<void>("adoptPage", parent->element, m_window.element);

    onCreate();
    const DialogTemplate& dialogTemplate = this->dialogTemplate();
    const FontData font = templateFont(dialogTemplate.font);
    ui.call<void>("setFont", m_window.element, font.pixelSize, font.weight);
    const DialogUnits units(font);
    m_size = {units.toPixelsX(dialogTemplate.width), units.toPixelsY(dialogTemplate.height)};
    m_window.element["style"].set("width", std::to_string(m_size.width) + "px");
    m_window.element["style"].set("height", std::to_string(m_size.height) + "px");
    m_window.element.set("vcWidth", m_size.width);
    m_window.element.set("vcHeight", m_size.height);

    for (const ControlTemplate& control : dialogTemplate.controls)
        m_controls.push_back(
            makeControlElements(control, units, font, m_window.element, this, dialog()));
    // The controls were made in template order.
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        const NativeControl* buddy = nativeControl(dialogTemplate.controls[i].buddyId);
        if (dialogTemplate.controls[i].buddyId != 0 && buddy)
            ui.call<void>("nameBy", m_controls[i]->element, buddy->element);
    }

    if (onInitDialog())
        dialog().takeFocus();
    invalidate();
}

void DialogElements::showCentred() {
    web::ui().call<void>("showCentred", m_window.element);
}

void DialogElements::startModal(std::function<void(int)> ended) {
    if (!m_created)
        createWindow(Control());
    m_ended = std::move(ended);
    showCentred();
}

void DialogElements::endModal(int result) {
    if (!m_created)
        return;
    m_window.element.set("hidden", true);
    web::ui().call<void>("endModal", web::token(this), result);
    if (m_ended)
        std::exchange(m_ended, nullptr)(result);
}

Control DialogElements::control(int id) const {
    NativeControl* native = nativeControl(id);
    return native ? controlOf(*native) : Control();
}

Control DialogElements::windowControl() const {
    return controlOf(m_window);
}

void DialogElements::focusAsByTab(Control control) {
    web::ui().call<void>("focusControl", nativeOf(control).element, true);
}

void DialogElements::focusWindow() {
    web::ui().call<void>("focusControl", m_window.element, false);
}

NativeControl* DialogElements::nativeControl(int id) const {
    for (const auto& control : m_controls)
        if (control->id == id && id != -1)
            return control.get();
    return nullptr;
}

void DialogElements::placeAndShow(Rect rectInParent) {
    m_size = rectInParent.size();
    web::ui().call<void>("place", m_window.element, rectInParent.left, rectInParent.top,
                         rectInParent.width, rectInParent.height);
    m_window.element.set("hidden", false);
    invalidate();
}

void DialogElements::invalidate() {
    web::ui().call<void>("paintSoon", m_window.element);
}

void DialogElements::paint() {
    if (!m_created)
        return;
    const val ui = web::ui();
    const bool shaped = m_colourKey || m_region;
    ShapeRows shown;
    NativePainter native{
        m_window.element["vcSurface"],
        ui.call<double>("prepareSurface", m_window.element, m_size.width, m_size.height),
        m_colourKey, shaped ? &shown : nullptr};
    Painter painter(native);
    onPaint(painter);
    if (!shaped)
        return;
    if (m_region) {
        const Rect& rect = m_region->rect;
        const std::vector<PixelRow> region =
            deviceRows(rect.left, rect.top, rect.right(), rect.bottom(), m_region->ellipse.width,
                       m_region->ellipse.height, native.ratio);
        shown.intersect(region);
        const std::vector<int> inside = flatRects(rectsOfRows(region));
        ui.call<void>("clearOutside", native.canvas,
                      val(emscripten::typed_memory_view(inside.size(), inside.data())));
    }
    const std::vector<int> rects = flatRects(shown.rects());
    ui.call<void>("setShape", m_window.element,
                  val(emscripten::typed_memory_view(rects.size(), rects.data())), native.ratio);
}

void DialogElements::setRoundRectRegion(Rect rect, Size ellipse) {
    m_region = Region{rect, ellipse};
    invalidate();
}

void DialogElements::colourControlsBlackOnWhite() {
    m_window.element["classList"].call<void>("add", std::string("vc-black-on-white"));
}

void DialogElements::capturePointer() {
    web::ui().call<void>("capturePointer", m_window.element);
}

void DialogElements::releasePointer() {
    web::ui().call<void>("releasePointer", m_window.element);
}

void DialogElements::moveWindow(Rect screenRect) {
    web::ui().call<void>("moveWindow", m_window.element, screenRect.left, screenRect.top);
}

int DialogElements::handle(int code, int a, int b, int c, int d, int e) {
    const PointerPosition position{{a, b}, {c, d}};
    switch (static_cast<Event>(code)) {
    case Event::KeyDown:
        return preTranslateKeyDown(keyOf(a)) ? 1 : 0;
    case Event::PointerDown:
        onLeftButtonDown(position);
        break;
    case Event::PointerMove:
        onPointerMove(position, e != 0);
        break;
    case Event::PointerUp:
        onLeftButtonUp(position);
        break;
    case Event::Command:
        onCommand(a);
        break;
    case Event::TabChanging:
        onTabSelectionChanging(a);
        break;
    case Event::TabChanged:
        onTabSelectionChanged(a);
        break;
    case Event::Repaint:
        paint();
        break;
    case Event::CloseRequest:
        onCancel();
        break;
    }
    return 0;
}

std::unique_ptr<DialogHost> makeDialogHost(Dialog& dialog) {
    return std::make_unique<DialogElements>(dialog);
}

int waitForEnd(DialogHost& host) {
    return waitForModalEnd(reinterpret_cast<std::uintptr_t>(&static_cast<DialogElements&>(host)));
}

namespace web {

void startModal(Dialog& dialog, std::function<void(int result)> ended) {
    static_cast<DialogElements&>(dialog.host()).startModal(std::move(ended));
}

} // namespace web

} // namespace platform

extern "C" EMSCRIPTEN_KEEPALIVE int velkcalc_dialog_event(platform::DialogElements* host, int code,
                                                          int a, int b, int c, int d, int e) {
    return host->handle(code, a, b, c, d, e);
}
