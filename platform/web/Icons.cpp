/*
 * Turns the program's icon ids into the names the page knows its icons by; an id outside the
 * switch falls back to App.
 */
#include "platform/web/Icons.h"

namespace platform {

web::IconName iconNameOf(IconId id) {
    switch (id) {
    case IconId::Application:
        return web::IconName::App;
    case IconId::Close:
        return web::IconName::Close;
    case IconId::Calculate:
        return web::IconName::Calculate;
    }
    return web::IconName::App;
}

Size standardIconSize() {
    return {32, 32};
}

Icon::Icon(IconId id) : m_data(std::make_shared<const IconData>(IconData{iconNameOf(id)})) {}

} // namespace platform
