#include "platform/Application.h"

#include <string>

#include "platform/web/Boundary.h"
#include "platform/web/ProgramPath.h"

namespace platform {

struct ApplicationData {};

namespace {

// main's argv[0], as the page gave it.
std::string givenProgramPath;

} // namespace

const std::string& web::programPath() {
    return givenProgramPath;
}

// The page has the face and the icons on their way; the window is laid out from the face's own
// metrics and painted again as each icon arrives, so nothing waits for them.
Application::Application(char* programPath) : m_data(std::make_unique<ApplicationData>()) {
    givenProgramPath = programPath;
}

// The window is gone; the page offers to start the program again.
Application::~Application() {
    web::page::programEnded();
}

} // namespace platform
