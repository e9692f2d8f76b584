#pragma once

#include <string>
#include <string_view>

namespace platform {

// Where the program runs in a web page, the fragment of the page's address, "#" left off, just
// as the address holds it: outside input. Empty where there is no address.
std::string addressFragment();
// Puts `fragment` in the address in place of the last one, adding no history entry; an empty
// one leaves the address without a fragment. Nothing where there is no address.
void replaceAddressFragment(std::string_view fragment);

} // namespace platform
