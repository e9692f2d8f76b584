#include "platform/Dialog.h"

#include "platform/DialogHost.h"

namespace platform {

Dialog::Dialog(const DialogTemplate& dialogTemplate)
    : m_template(dialogTemplate), m_host(makeDialogHost(*this)) {}

Dialog::~Dialog() = default;

void Dialog::create(Control parent) {
    m_host->createWindow(parent);
}

int Dialog::doModal() {
    if (!m_host->created())
        m_host->createWindow(Control());
    m_host->showCentred();
    return waitForEnd(*m_host);
}

void Dialog::endDialog(int result) {
    m_host->endModal(result);
}

void Dialog::takeFocus() {
    for (const ControlTemplate& control : m_template.controls) {
        if (has(control.styles, style::tabStop) && !has(control.styles, style::disabled)) {
            m_host->focusAsByTab(m_host->control(control.id));
            return;
        }
    }
    m_host->focusWindow();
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

bool Dialog::updateData(DataExchange::Direction direction) {
    DataExchange exchange(*this, direction);
    doDataExchange(exchange);
    return !exchange.failed();
}

void Dialog::onCreate() {}

bool Dialog::onInitDialog() {
    updateData(DataExchange::Direction::Write);
    return true;
}

void Dialog::doDataExchange(DataExchange&) {}

bool Dialog::preTranslateKeyDown(Key) {
    return false;
}

void Dialog::onCancel() {
    endDialog(Cancel);
}

void Dialog::onCommand(int controlId) {
    if (controlId == Cancel)
        onCancel();
}

void Dialog::onTabSelectionChanging(int) {}

void Dialog::onTabSelectionChanged(int) {}

bool Dialog::onPaint(Painter&) {
    return false;
}

void Dialog::onLeftButtonDown(PointerPosition) {}

void Dialog::onPointerMove(PointerPosition, bool) {}

void Dialog::onLeftButtonUp(PointerPosition) {}

} // namespace platform
