#include "platform/Dialog.h"

#include <QGuiApplication>
#include <QWindow>

#include "platform/qt/DialogHost.h"
#include "platform/qt/Native.h"
#include "platform/qt/PageColours.h"

namespace platform {

QWidget& widgetOf(const Dialog& dialog) {
    return dialog.host();
}

Dialog::Dialog(const DialogTemplate& dialogTemplate)
    : m_template(dialogTemplate), m_host(std::make_unique<DialogHost>(*this)) {}

Dialog::~Dialog() = default;

void Dialog::create(Control parent) {
    m_host->create(widgetOf(parent));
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
    return controlOf(m_host->control(id));
}

Control Dialog::window() const {
    return controlOf(m_host.get());
}

bool Dialog::isMinimised() const {
    return m_host->isMinimized();
}

// Qt's coordinates are device-independent pixels; the painting scales them.
int Dialog::scaled(int length) const {
    return length;
}

void Dialog::setColourKey(Colour key) {
    m_host->layered().setColourKey(QColor(key.red, key.green, key.blue));
}

void Dialog::setRoundRectRegion(Rect rect, Size ellipse) {
    m_host->layered().setRoundRectRegion(QRect(rect.left, rect.top, rect.width, rect.height),
                                         QSize(ellipse.width, ellipse.height));
}

void Dialog::colourControlsBlackOnWhite() {
    colourPageControls(*m_host);
}

// Qt's implicit grab of a pressed button already keeps the moves and the release coming.
void Dialog::capturePointer() {}

void Dialog::releasePointer() {}

bool Dialog::startSystemMove() {
    // Where a program may not place its own window, the compositor moves it interactively.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return false;
    return m_host->windowHandle()->startSystemMove();
}

void Dialog::moveWindow(Rect screenRect) {
    m_host->move(screenRect.left, screenRect.top);
}

} // namespace platform
