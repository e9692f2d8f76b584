#include "platform/Dialog.h"

namespace platform {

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
