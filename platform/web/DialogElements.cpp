/*
 * Builds a dialog's elements in the page from its template, hands the page's events to the
 * dialog's hooks and sends what they paint back to the page. A window without a parent is built
 * inside createWindow. One with a parent joins a list shared by the dialogs and is built later, by
 * make() or by the first method that needs its elements and calls makeNow(). From then on m_window
 * and m_controls hold the element handles the other methods act on.
 */
#include "platform/web/DialogElements.h"

#include <utility>
#include <vector>

#include "platform/Painter.h"
#include "platform/web/ControlElements.h"
#include "platform/web/DialogUnits.h"
#include "platform/web/Layouts.h"
#include "platform/web/NativePainter.h"
#include "platform/web/TabStrip.h"

namespace platform {

namespace page = web::page;

namespace {

// Pages waiting to be made, in the order they were created.
std::vector<DialogElements*>& waiting() {
    static std::vector<DialogElements*> pages;
    return pages;
}

} // namespace

DialogElements::DialogElements(DialogHooks& hooks, const DialogTemplate& dialogTemplate)
    : DialogHost(hooks, dialogTemplate), m_window(NativeKind::Dialog) {
    m_window.host = this;
    m_window.name = "dialog";
}

DialogElements::~DialogElements() {
    if (m_waiting)
        forgetWaiting();
    else if (m_created)
        page::destroyDialog(m_window.element);
    // A page still waiting for a tab control of this dialog can no longer be made.
    const std::vector<DialogElements*> pages = waiting();
    // The loop runs over a copy because forgetWaiting erases from the list itself. m_parent is set
    // for each page in it, as createWindow queues only those with a parent.
    for (DialogElements* page : pages)
        if (page->m_parent->host == this)
            page->forgetWaiting();
}

void DialogElements::forgetWaiting() {
    page::forgetMakeLater(eventsHandle());
    std::erase(waiting(), this);
    m_waiting = false;
    m_created = false;
}

// A page is hidden until the window shows it: it is made once the window is up, which then
// shows sooner, or as soon as the program reaches for it.
void DialogElements::createWindow(Control parentControl) {
    // Set before anything is built: a waiting page already counts as created, and an endModal
    // called from a hook during build is not ignored.
    m_created = true;
    m_parent = parentControl.native();
    if (m_parent) {
        m_waiting = true;
        waiting().push_back(this);
        page::makeLater(eventsHandle());
        return;
    }
    build();
}

// Builds from the front of the list until this page's own turn has come, which keeps the order of
// creation. With A, B and C waiting, a call on B builds A and B and leaves C. It is const so that
// queries such as control() can call it.
void DialogElements::makeNow() const {
    while (m_waiting) {
        DialogElements* first = waiting().front();
        // The page is off the list and its flag cleared before build runs the hooks. They may call
        // methods that start with makeNow, which would otherwise build the same page again.
        waiting().erase(waiting().begin());
        first->m_waiting = false;
        page::forgetMakeLater(first->eventsHandle());
        first->build();
    }
}

void DialogElements::make() {
    makeNow();
}

void DialogElements::build() {
    hooks().onCreate();
    const DialogTemplate& dialogTemplate = this->dialogTemplate();
    const FontData font = templateFont(dialogTemplate.font);
    const DialogUnits units(font);
    m_size = {units.toPixelsX(dialogTemplate.width), units.toPixelsY(dialogTemplate.height)};
    // The order matters here: wantedLayout reads templatePlace, and both sizeIn and
    // describeControls need the layout it chose.
    m_window.templatePlace = Rect::at({0, 0}, m_size);
    m_layout = wantedLayout();
    m_size = sizeIn(m_layout);
    m_window.placed = m_size;

    DialogControls controls = describeControls(dialogTemplate, units, font, *this, m_layout);
    web::DialogDescription description;
    description.events = eventsHandle();
    description.token = reinterpret_cast<std::uintptr_t>(&m_window);
    description.topLevel = m_parent == nullptr;
    description.width = m_size.width;
    description.height = m_size.height;
    description.fontSize = dialogFontPixelSize(dialogTemplate, m_layout);
    description.fontWeight = font.weight;
    description.controls = std::move(controls.descriptions);
    const std::vector<web::Element> made =
        page::makeDialog(m_parent ? m_parent->element : web::Element{}, description);
    // The page returns the window first and then an element and a frame for each control, in the
    // order of the descriptions: control 0 has entries 1 and 2, control 2 has 5 and 6. Natives and
    // descriptions must therefore stay in step.
    m_window.element = made[0];
    m_window.frame = m_window.element;
    m_controls = std::move(controls.natives);
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        m_controls[i]->element = made[2 * i + 1];
        m_controls[i]->frame = made[2 * i + 2];
    }
    if (!m_parent && m_layout == Layout::Compact)
        page::setCompact(m_window.element, true);

    // Runs once the handles are stored, so the hook can already use control(). The focus moves
    // only if it returns true.
    if (hooks().onInitDialog())
        takeFocus();
    invalidate();
}

Size DialogElements::sizeIn(Layout layout) const {
    const CompactLayout* compact = dialogTemplate().compact;
    if (layout == Layout::Compact && compact)
        return {compact->width, compact->height};
    return m_window.templatePlace.size();
}

// A window chooses its layout by the viewport's width and the pointer; its pages take the
// window's.
Layout DialogElements::wantedLayout() const {
    // Tested before the parent, so a page with no compact layout stays in Desktop even inside a
    // compact window.
    if (!dialogTemplate().compact)
        return Layout::Desktop;
    if (m_parent)
        return m_parent->host->layout();
    return layoutFor(dialogTemplate(), m_window.templatePlace.size(), page::viewportWidth(),
                     page::touchScreen());
}

// The page reports a window before its pages.
void DialogElements::viewportResized(int, int) {
    // The reported size is not used, as wantedLayout asks the page itself. A page takes the layout
    // its window holds, which is the new one only because the window was told first.
    const Layout wanted = wantedLayout();
    if (wanted != m_layout)
        applyLayout(wanted);
}

void DialogElements::applyLayout(Layout layout) {
    // Kept for the test on m_region below, since m_size is overwritten first. When a 300x200
    // window becomes 280x400, a region covering all of it becomes 280x400 too, while one covering
    // a part keeps its rectangle.
    const Size before = m_size;
    m_layout = layout;
    const int fontSize = dialogFontPixelSize(dialogTemplate(), layout);
    page::setFont(m_window.element, fontSize, templateFont(dialogTemplate().font).weight);
    for (const auto& control : m_controls) {
        const Rect place = placeIn(*control, dialogTemplate(), layout);
        control->placed = place.size();
        page::place(control->element, place.left, place.top, place.width, place.height);
        if (!control->ownFont)
            control->fontPixelSize = fontSize;
        if (control->kind == NativeKind::TabControl)
            layOutTabs(*control, layout);
    }
    if (m_parent) {
        // Worked out while m_pagePlace still holds the place in the old layout, which pagePlaceIn
        // may start from.
        const Rect place = pagePlaceIn(layout);
        m_pagePlace = place;
        m_size = place.size();
        page::place(m_window.element, place.left, place.top, place.width, place.height);
    } else {
        m_size = sizeIn(layout);
        page::setCompact(m_window.element, layout == Layout::Compact);
        page::resizeWindow(m_window.element, m_size.width, m_size.height);
    }
    m_window.placed = m_size;
    // A shape that was the whole window stays the whole window.
    if (m_region && m_region->rect == Rect::at({0, 0}, before))
        m_region->rect = Rect::at({0, 0}, m_size);
    invalidate();
}

Rect DialogElements::pagePlaceIn(Layout layout) const {
    const TabControlFacts& now = m_parent->layouts[indexOf(layout)];
    if (now.pagePlace)
        return *now.pagePlace;
    const TabControlFacts& then =
        m_parent->layouts[indexOf(layout == Layout::Compact ? Layout::Desktop : Layout::Compact)];
    // Keeps the page's distances to the strip and to the control's edges. Say the strip's bottom
    // goes from 24 to 40 and the control from 300x200 to 280x260: a page at (4, 28) sized 292x168
    // moves down 16 to (4, 44) and becomes 272x212, still 4 from the right and bottom edges.
    const int down = now.stripBottom - then.stripBottom;
    return {m_pagePlace.left, m_pagePlace.top + down,
            m_pagePlace.width + now.size.width - then.size.width,
            m_pagePlace.height + now.size.height - then.size.height - down};
}

void DialogElements::showCentred() {
    makeNow();
    page::showCentred(m_window.element);
}

void DialogElements::endModal(int result) {
    makeNow();
    if (!m_created)
        return;
    page::setShown(m_window.element, false);
    page::endModal(eventsHandle(), result);
}

Control DialogElements::control(int id) const {
    makeNow();
    NativeControl* native = nativeControl(id);
    return native ? controlOf(*native) : Control();
}

Control DialogElements::windowControl() const {
    makeNow();
    return controlOf(m_window);
}

void DialogElements::focusAsByTab(Control control) {
    page::focusControl(nativeOf(control).element, true);
}

void DialogElements::focusWindow() {
    makeNow();
    page::focusControl(m_window.element, false);
}

// The first control with the id wins, and -1 finds nothing even if a control carries it. The
// result stays owned by m_controls.
NativeControl* DialogElements::nativeControl(int id) const {
    for (const auto& control : m_controls)
        if (control->id == id && id != -1)
            return control.get();
    return nullptr;
}

void DialogElements::placeAndShow(Rect rectInParent) {
    makeNow();
    m_size = rectInParent.size();
    m_pagePlace = rectInParent;
    // Stored with the tab control under the current layout, where pagePlaceIn finds it for
    // whichever page of that control changes to this layout later.
    if (m_parent)
        m_parent->layouts[indexOf(m_layout)].pagePlace = rectInParent;
    m_window.placed = m_size;
    page::placeDialog(m_window.element, rectInParent.left, rectInParent.top, rectInParent.width,
                      rectInParent.height);
}

void DialogElements::invalidate() {
    page::paintSoon(m_window.element);
}

void DialogElements::paint() {
    if (!m_created)
        return;
    // The painter collects commands, which go to the page in one call after the hook returns. It
    // fills `shown` only when a colour key or a region gives the window a shape.
    const bool shaped = m_colourKey || m_region;
    ShapeRows shown;
    NativePainter native{
        page::surfaceRatio(m_window.element), m_colourKey, shaped ? &shown : nullptr, {}};
    Painter painter(native);
    hooks().onPaint(painter);
    if (m_region) {
        const Rect& rect = m_region->rect;
        const std::vector<PixelRow> region =
            deviceRows(rect.left, rect.top, rect.right(), rect.bottom(), m_region->ellipse.width,
                       m_region->ellipse.height, native.ratio);
        shown.intersect(region);
        // The rows follow the command they belong to and are the same ones `shown` was just cut
        // to, so the picture and the shape agree.
        native.commands.push_back(static_cast<int>(web::PaintCommand::ClearOutside));
        native.addArea(region);
    }
    page::paint(m_window.element, m_size.width, m_size.height, native.ratio, native.commands);
    if (shaped)
        page::setShape(m_window.element, flatRects(shown.rects()), native.ratio);
}

void DialogElements::setRoundRectRegion(Rect rect, Size ellipse) {
    makeNow();
    m_region = Region{rect, ellipse};
    invalidate();
}

void DialogElements::colourControlsBlackOnWhite() {
    makeNow();
    page::blackOnWhite(m_window.element);
}

void DialogElements::capturePointer() {
    makeNow();
    page::capturePointer(m_window.element);
}

void DialogElements::releasePointer() {
    makeNow();
    page::releasePointer(m_window.element);
}

void DialogElements::moveWindow(Rect screenRect) {
    makeNow();
    page::moveWindow(m_window.element, screenRect.left, screenRect.top);
}

bool DialogElements::keyDown(web::Key key) {
    switch (key) {
    case web::Key::Enter:
        return hooks().preTranslateKeyDown(Key::Enter);
    case web::Key::Escape:
        return hooks().preTranslateKeyDown(Key::Escape);
    case web::Key::Other:
        break;
    }
    return hooks().preTranslateKeyDown(Key::Other);
}

void DialogElements::pointerDown(int x, int y, int screenX, int screenY) {
    hooks().onLeftButtonDown({{x, y}, {screenX, screenY}});
}

void DialogElements::pointerMove(int x, int y, int screenX, int screenY, bool buttonHeld) {
    hooks().onPointerMove({{x, y}, {screenX, screenY}}, buttonHeld);
}

void DialogElements::pointerUp(int x, int y, int screenX, int screenY) {
    hooks().onLeftButtonUp({{x, y}, {screenX, screenY}});
}

void DialogElements::command(int id) {
    hooks().onCommand(id);
}

void DialogElements::textChanged(int id) {
    hooks().onTextChanged(id);
}

void DialogElements::tabChanging(int id) {
    hooks().onTabSelectionChanging(id);
}

void DialogElements::tabChanged(int id) {
    hooks().onTabSelectionChanged(id);
}

void DialogElements::repaint() {
    paint();
}

void DialogElements::closeRequest() {
    hooks().onCancel();
}

std::unique_ptr<DialogHost> makeDialogHost(DialogHooks& hooks,
                                           const DialogTemplate& dialogTemplate) {
    return std::make_unique<DialogElements>(hooks, dialogTemplate);
}

int waitForEnd(DialogHost& host) {
    // The cast holds because makeDialogHost creates nothing but DialogElements. The handle is the
    // one endModal reports under, which ties the result to this wait.
    return page::modalEnd(static_cast<DialogElements&>(host).eventsHandle());
}

} // namespace platform
