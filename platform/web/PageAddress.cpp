/*
 * Hands reads and replacements of the address fragment straight to the page, keeping no copy.
 */
#include "platform/PageAddress.h"

#include "platform/web/Boundary.h"

namespace platform {

std::string addressFragment() {
    return web::page::addressFragment();
}

void replaceAddressFragment(std::string_view fragment) {
    web::page::replaceAddressFragment(fragment);
}

} // namespace platform
