#pragma once

#include <QString>
#include <QWidget>
#include <string_view>

#include "platform/Control.h"
#include "platform/Dialog.h"

// The Qt binding's side of the handles: a control is its widget, a dialog its host widget.
namespace platform {

inline QWidget* widgetOf(Control control) {
    return reinterpret_cast<QWidget*>(control.native());
}

inline Control controlOf(QWidget* widget) {
    return Control(reinterpret_cast<NativeControl*>(widget));
}

inline QWidget& widgetOf(const Dialog& dialog) {
    return *widgetOf(dialog.window());
}

inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace platform

namespace platform {

inline QSize qSize(Size size) {
    return {size.width, size.height};
}

} // namespace platform
