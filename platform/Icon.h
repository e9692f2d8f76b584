#pragma once

#include <memory>

#include "platform/Geometry.h"

namespace platform {

struct IconData;

enum class IconId { Application = 128, Close = 133, Calculate = 134 };

// One of the program's icons at the platform's standard icon size, or none. The binding loads
// it; the shared pointer knows how to release it.
class Icon {
public:
    Icon() = default;
    explicit Icon(IconId id);
    Icon(const Icon&) = delete;
    Icon& operator=(const Icon&) = delete;
    Icon(Icon&&) noexcept = default;
    Icon& operator=(Icon&&) noexcept = default;
    ~Icon() = default;

    const IconData* data() const { return m_data.get(); }

private:
    std::shared_ptr<const IconData> m_data;
};

// The size at which the platform shows an icon loaded without a size of its own.
Size standardIconSize();

} // namespace platform
