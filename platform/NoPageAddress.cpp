#include "platform/PageAddress.h"

// A desktop program has no address to keep its inputs in.
namespace platform {

std::string addressFragment() {
    return {};
}

void replaceAddressFragment(std::string_view) {}

} // namespace platform
