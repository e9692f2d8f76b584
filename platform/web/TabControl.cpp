#include "platform/TabControl.h"

#include "platform/web/Boundary.h"
#include "platform/web/Native.h"

using emscripten::val;

namespace platform {

namespace page = web::page;

void TabControl::insertItem(int index, std::string_view text) {
    page::insertTab(nativeOf(*this).element, index, text);
}

int TabControl::currentIndex() const {
    return page::currentTab(nativeOf(*this).element);
}

Rect TabControl::itemRect(int index) const {
    const val rect = page::tabRect(nativeOf(*this).element, index);
    return {rect[0].as<int>(), rect[1].as<int>(), rect[2].as<int>(), rect[3].as<int>()};
}

} // namespace platform
