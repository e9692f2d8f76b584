#include "numbers/DecimalToDouble.h"

// Tells by __cpp_lib_to_chars whether from_chars reads doubles.
#include <charconv>

#if !defined(__cpp_lib_to_chars)
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>
#endif

namespace numbers::decimal {

#if defined(__cpp_lib_to_chars)

std::optional<double> toDouble(std::string_view text) {
    double value = 0.0;
    const std::errc error = std::from_chars(text.data(), text.data() + text.size(), value).ec;
    if (error == std::errc::result_out_of_range)
        return std::nullopt;
    return value;
}

#elif defined(__EMSCRIPTEN__)

// Emscripten's libc++ cannot read a double with from_chars; its C library is musl, whose strtod
// rounds correctly and knows no decimal separator but ".".
std::optional<double> toDouble(std::string_view text) {
    const std::string terminated(text);
    errno = 0;
    const double value = std::strtod(terminated.c_str(), nullptr);
    if (errno == ERANGE && (std::isinf(value) || value == 0.0))
        return std::nullopt;
    return value;
}

#else
#error "Reading a double needs std::from_chars or musl's strtod: other strtods follow the locale"
#endif

} // namespace numbers::decimal
