/*
 * Converts the text to a QString and replaces the clipboard's contents with it.
 */
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/qt/Native.h"

namespace platform {

void copyToClipboard(std::string_view text) {
    QGuiApplication::clipboard()->setText(toQString(text));
}

} // namespace platform
