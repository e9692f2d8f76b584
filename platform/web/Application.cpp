#include "platform/Application.h"

#include "platform/web/Boundary.h"

namespace platform {

struct ApplicationData {};

// The page has the face and the icons on their way; the window is laid out from the face's own
// metrics and painted again as each icon arrives, so nothing waits for them.
Application::Application(char*) : m_data(std::make_unique<ApplicationData>()) {}

// The window is gone; the page offers to start the program again.
Application::~Application() {
    web::page::programEnded();
}

} // namespace platform
