#include "platform/Icon.h"

#include "platform/win32/Icons.h"

namespace platform {

// The system's icon size, which follows the screen's resolution for a program that declares
// itself aware of it.
Size standardIconSize() {
    return {GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)};
}

// From the program's resources, the image nearest that size, scaled to it.
Icon::Icon(IconId id) {
    const Size size = standardIconSize();
    const auto icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr),
                                                    MAKEINTRESOURCEW(static_cast<int>(id)),
                                                    IMAGE_ICON, size.width, size.height, 0));
    if (icon)
        m_data = std::make_shared<const IconData>(icon);
}

} // namespace platform
