/*
 * Forwards a dialog's window operations to its host and supplies the default hooks. The host
 * reports back through the hooks, so a page's overrides run in place of these defaults.
 */
#include "platform/Dialog.h"

#include "platform/DialogHost.h"

namespace platform {

// The host receives this object before any derived part is constructed, so making it must not call
// hooks. The template is kept by reference and must outlive the dialog.
Dialog::Dialog(const DialogTemplate& dialogTemplate)
    : m_template(dialogTemplate), m_host(makeDialogHost(*this, dialogTemplate)) {}

// Defined here because destroying the host needs its complete type, which the header only
// declares.
Dialog::~Dialog() = default;

void Dialog::create(Control parent) {
    m_host->createWindow(parent);
}

bool Dialog::created() const {
    return m_host->created();
}

void Dialog::showCentred() {
    // An existing window is reused, so its controls are not made a second time.
    if (!m_host->created())
        m_host->createWindow(Control());
    m_host->showCentred();
}

int Dialog::doModal() {
    showCentred();
    return waitForEnd(*m_host);
}

void Dialog::endDialog(int result) {
    m_host->endModal(result);
}

void Dialog::takeFocus() {
    m_host->takeFocus();
}

Control Dialog::control(int id) const {
    return m_host->control(id);
}

Control Dialog::window() const {
    return m_host->windowControl();
}

bool Dialog::isMinimised() const {
    return m_host->isMinimised();
}

int Dialog::scaled(int length) const {
    return m_host->scaled(length);
}

void Dialog::setColourKey(Colour key) {
    m_host->setColourKey(key);
}

void Dialog::setRoundRectRegion(Rect rect, Size ellipse) {
    m_host->setRoundRectRegion(rect, ellipse);
}

void Dialog::colourControlsBlackOnWhite() {
    m_host->colourControlsBlackOnWhite();
}

void Dialog::capturePointer() {
    m_host->capturePointer();
}

void Dialog::releasePointer() {
    m_host->releasePointer();
}

bool Dialog::startSystemMove() {
    return m_host->startSystemMove();
}

void Dialog::moveWindow(Rect screenRect) {
    m_host->moveWindow(screenRect);
}

void Dialog::onCreate() {}

bool Dialog::onInitDialog() {
    return true;
}

bool Dialog::preTranslateKeyDown(Key) {
    return false;
}

// Ends a modal run with result 2; an override that does not call endDialog keeps the dialog open.
void Dialog::onCancel() {
    endDialog(Cancel);
}

void Dialog::onCommand(int controlId) {
    // The value 2 serves as both button id and result; going through the virtual onCancel lets a
    // page's override decide.
    if (controlId == Cancel)
        onCancel();
}

void Dialog::onTextChanged(int) {}

void Dialog::onTabSelectionChanging(int) {}

void Dialog::onTabSelectionChanged(int) {}

bool Dialog::onPaint(Painter&) {
    return false;
}

void Dialog::onLeftButtonDown(PointerPosition) {}

void Dialog::onPointerMove(PointerPosition, bool) {}

void Dialog::onLeftButtonUp(PointerPosition) {}

} // namespace platform
