#include "platform/TabControl.h"

#include "platform/web/Native.h"
#include "platform/web/Ui.h"

using emscripten::val;

namespace platform {

void TabControl::insertItem(int index, std::string_view text) {
    web::ui().call<void>("insertTab", nativeOf(*this).element, index, std::string(text));
}

int TabControl::currentIndex() const {
    return web::ui().call<int>("currentTab", nativeOf(*this).element);
}

Rect TabControl::itemRect(int index) const {
    const val rect = web::ui().call<val>("tabRect", nativeOf(*this).element, index);
    return {rect[0].as<int>(), rect[1].as<int>(), rect[2].as<int>(), rect[3].as<int>()};
}

} // namespace platform
