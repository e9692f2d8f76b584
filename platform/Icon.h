#pragma once

#include <memory>

#include "platform/Geometry.h"

namespace platform {

struct IconData;

enum class IconId { Application = 128, Close = 133, Calculate = 134 };

// One of the program's icons at the platform's standard icon size, or none.
class Icon {
public:
    Icon();
    explicit Icon(IconId id);
    Icon(Icon&&) noexcept;
    Icon& operator=(Icon&&) noexcept;
    ~Icon();

    const IconData* data() const { return m_data.get(); }

private:
    std::unique_ptr<IconData> m_data;
};

// The size at which the platform shows an icon loaded without a size of its own.
Size standardIconSize();

} // namespace platform
