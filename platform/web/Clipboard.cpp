/*
 * Hands text for the clipboard to the page to copy.
 */
#include "platform/Clipboard.h"

#include "platform/web/Boundary.h"

namespace platform {

void copyToClipboard(std::string_view text) {
    web::page::copyText(text);
}

} // namespace platform
