#include "platform/Dialog.h"

#include "platform/web/DialogHost.h"
#include "platform/web/Native.h"
#include "platform/web/TestHooks.h"

namespace platform {

Dialog::Dialog(const DialogTemplate& dialogTemplate)
    : m_template(dialogTemplate), m_host(std::make_unique<DialogHost>(*this)) {}

Dialog::~Dialog() = default;

void Dialog::create(Control parent) {
    m_host->create(parent.native());
}

int Dialog::doModal() {
    return m_host->runModal();
}

void Dialog::endDialog(int result) {
    m_host->endModal(result);
}

void Dialog::takeFocus() {
    m_host->takeFocus();
}

Control Dialog::control(int id) const {
    return Control(m_host->control(id));
}

Control Dialog::window() const {
    return controlOf(m_host->window());
}

// A window in a page is never minimised.
bool Dialog::isMinimised() const {
    return false;
}

// The page's units are CSS pixels; the painting scales them to the device.
int Dialog::scaled(int length) const {
    return length;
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

// The program places its own windows in the page.
bool Dialog::startSystemMove() {
    return false;
}

void Dialog::moveWindow(Rect screenRect) {
    m_host->moveWindow(screenRect.topLeft());
}

namespace web {

void startModal(Dialog& dialog, std::function<void(int result)> ended) {
    dialog.host().startModal(std::move(ended));
}

} // namespace web

} // namespace platform
