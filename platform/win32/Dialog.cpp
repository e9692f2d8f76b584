/*
 * Forwards a dialog's operations to the host that owns its window, or calls the system directly
 * with the host's window handle. The window exists only after create, so the calls that use its
 * handle belong after that.
 */
#include "platform/Dialog.h"

#include "platform/win32/DialogHost.h"
#include "platform/win32/Native.h"
#include "platform/win32/WindowStyle.h"

namespace platform {

Dialog::Dialog(const DialogTemplate& dialogTemplate)
    : m_template(dialogTemplate), m_host(std::make_unique<DialogHost>(*this)) {}

// Defined here, where DialogHost is a complete type, so that the owning pointer can delete it.
Dialog::~Dialog() = default;

void Dialog::create(Control parent) {
    m_host->create(hwndOf(parent));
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
    return controlOf(GetDlgItem(m_host->window(), id));
}

Control Dialog::window() const {
    return controlOf(m_host->window());
}

bool Dialog::isMinimised() const {
    return IsIconic(m_host->window()) != FALSE;
}

// The window's coordinates are the screen's pixels.
int Dialog::scaled(int length) const {
    // At 96 DPI a length stays as it is; at 144 DPI, 10 becomes 10 * 144 / 96 = 15. MulDiv rounds
    // to the nearest pixel.
    return MulDiv(length, dpiOf(m_host->window()), USER_DEFAULT_SCREEN_DPI);
}

void Dialog::setColourKey(Colour key) {
    // Qualified, because the method's own name hides the namespace's function.
    platform::setColourKey(m_host->window(), key);
}

void Dialog::setRoundRectRegion(Rect rect, Size ellipse) {
    m_host->setRoundRectRegion(rect, ellipse);
}

void Dialog::colourControlsBlackOnWhite() {
    m_host->colourControlsBlackOnWhite();
}

void Dialog::capturePointer() {
    SetCapture(m_host->window());
}

void Dialog::releasePointer() {
    ReleaseCapture();
}

// The program places its own windows.
bool Dialog::startSystemMove() {
    return false;
}

void Dialog::moveWindow(Rect screenRect) {
    MoveWindow(m_host->window(), screenRect.left, screenRect.top, screenRect.width,
               screenRect.height, TRUE);
}

} // namespace platform
