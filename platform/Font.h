#pragma once

#include <memory>

namespace platform {

class Control;
struct FontData;

// A font the program made; released with its owner.
class Font {
public:
    Font();
    explicit Font(std::unique_ptr<FontData> data);
    Font(Font&&) noexcept;
    Font& operator=(Font&&) noexcept;
    ~Font();

    const FontData* data() const { return m_data.get(); }

private:
    std::unique_ptr<FontData> m_data;
};

// The bold font of a calculator page, made from one of its controls' font: face "雅黑", a
// character cell 21 pixels high, weight 700.
Font pageFont(const Control& source);

} // namespace platform
