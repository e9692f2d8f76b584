#include "platform/Font.h"

#include "platform/qt/Fonts.h"
#include "platform/qt/Native.h"

namespace platform {

Font::Font() = default;
Font::Font(std::unique_ptr<FontData> data) : m_data(std::move(data)) {}
Font::Font(Font&&) noexcept = default;
Font& Font::operator=(Font&&) noexcept = default;
Font::~Font() = default;

QFont qFont(const Font& font) {
    return font.data() ? font.data()->font : QFont();
}

Font pageFont(const Control& source) {
    return Font(std::make_unique<FontData>(FontData{pageFont(widgetOf(source)->font())}));
}

} // namespace platform
