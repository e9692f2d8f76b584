#include "platform/Font.h"

#include "platform/web/DialogUnits.h"
#include "platform/web/Fonts.h"
#include "platform/web/Native.h"

namespace platform {

namespace {

constexpr int pageFontCellHeight = 21;
constexpr int pageFontWeight = 700;

} // namespace

Font::Font() = default;
Font::Font(std::unique_ptr<FontData> data) : m_data(std::move(data)) {}
Font::Font(Font&&) noexcept = default;
Font& Font::operator=(Font&&) noexcept = default;
Font::~Font() = default;

FontData templateFont(const FontTemplate& font) {
    return {(font.pointSize * 96 + 36) / 72, font.weight > 0 ? font.weight : 400};
}

// The largest size whose character cell fits the page font's height; every page font is the
// same, so it is measured once.
Font pageFont(const Control&) {
    static const int pixelSize = [] {
        int size = pageFontCellHeight;
        while (size > 1 && cellHeight({size, pageFontWeight}) > pageFontCellHeight)
            --size;
        return size;
    }();
    return Font(std::make_unique<FontData>(FontData{pixelSize, pageFontWeight}));
}

} // namespace platform
