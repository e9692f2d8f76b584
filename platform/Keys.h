#pragma once

#include <QKeyEvent>

namespace platform {

// The two keys a dialog manager turns into its OK and Cancel commands.
inline bool isEnterOrEscape(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter ||
           event.key() == Qt::Key_Escape;
}

} // namespace platform
