#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace model::camera {

// The parts of a text between its separators, when there are exactly Count of them.
template <std::size_t Count>
std::optional<std::array<std::string_view, Count>> splitExactly(std::string_view text,
                                                                char separator) {
    std::array<std::string_view, Count> parts;
    for (std::size_t part = 0; part + 1 < Count; ++part) {
        const std::size_t at = text.find(separator);
        if (at == std::string_view::npos)
            return std::nullopt;
        parts[part] = text.substr(0, at);
        text.remove_prefix(at + 1);
    }
    if (text.find(separator) != std::string_view::npos)
        return std::nullopt;
    parts[Count - 1] = text;
    return parts;
}

} // namespace model::camera
