#pragma once

#include <memory>

#include "Driver.h"

namespace behaviour {

// A dialog made and destroyed in the thread that owns the driver's windows; whatever the
// driver showed of it ends first.
template <class D> class WindowThreadDialog {
public:
    WindowThreadDialog() {
        driver().inWindowThread([this] { m_dialog = std::make_unique<D>(); });
    }
    ~WindowThreadDialog() {
        driver().dismiss(*m_dialog);
        driver().inWindowThread([this] { m_dialog.reset(); });
    }
    WindowThreadDialog(const WindowThreadDialog&) = delete;
    WindowThreadDialog& operator=(const WindowThreadDialog&) = delete;

    D& operator*() const { return *m_dialog; }
    D* operator->() const { return m_dialog.get(); }

private:
    std::unique_ptr<D> m_dialog;
};

} // namespace behaviour
