#include "platform/Application.h"

#include "platform/win32/CommonControls.h"

namespace platform {

// The common controls need no teardown.
struct ApplicationData {};

Application::Application(char*) : m_data(std::make_unique<ApplicationData>()) {
    // The tab control and the tooltip come from this set.
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
}

Application::~Application() = default;

} // namespace platform
