#pragma once

#include <memory>
#include <utility>

namespace platform {

class Control;
struct FontData;

// A font the program made; released with its owner. The binding makes the data; the shared
// pointer knows how to release it, so moving and releasing need nothing of the binding.
class Font {
public:
    Font() = default;
    explicit Font(std::shared_ptr<const FontData> data) : m_data(std::move(data)) {}
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    Font(Font&&) noexcept = default;
    Font& operator=(Font&&) noexcept = default;
    ~Font() = default;

    const FontData* data() const { return m_data.get(); }

private:
    std::shared_ptr<const FontData> m_data;
};

// The bold font of a calculator page, made from one of its controls' font: face "雅黑", a
// character cell 21 pixels high, weight 700.
Font pageFont(const Control& source);

} // namespace platform
