#include "platform/Application.h"

#include <emscripten.h>

#include "platform/web/Ui.h"

namespace platform {

struct ApplicationData {};

namespace {

// The face and the icons are in the page before the first dialog measures or draws with them.
EM_ASYNC_JS(void, loadFaceAndIcons, (), {
    const ui = Module['velkcalcUi'];
    await ui.loadFace(12);
    await ui.loadIcons([ 'app', 'close', 'calculate' ]);
});

} // namespace

Application::Application(char*) : m_data(std::make_unique<ApplicationData>()) {
    loadFaceAndIcons();
}

// The window is gone; the page offers to start the program again.
Application::~Application() {
    web::ui().call<void>("programEnded");
}

} // namespace platform
