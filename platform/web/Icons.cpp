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

Icon::Icon(IconId id) : m_data(std::make_shared<const IconData>(IconData{iconName(id)})) {}

} // namespace platform
