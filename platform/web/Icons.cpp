#include "platform/web/Icons.h"

namespace platform {

const char* iconName(IconId id) {
    switch (id) {
    case IconId::Application:
        return "app";
    case IconId::Close:
        return "close";
    case IconId::Calculate:
        return "calculate";
    }
    return "";
}

Size standardIconSize() {
    return {32, 32};
}

Icon::Icon() = default;
Icon::Icon(IconId id) : m_data(std::make_unique<IconData>(IconData{iconName(id)})) {}
Icon::Icon(Icon&&) noexcept = default;
Icon& Icon::operator=(Icon&&) noexcept = default;
Icon::~Icon() = default;

} // namespace platform
