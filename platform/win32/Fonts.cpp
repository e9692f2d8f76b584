/*
 * Builds the page font from a control's current font and defines the moves and destruction of
 * Font, which owns its data alone.
 */
#include "platform/Font.h"

#include "platform/win32/Fonts.h"
#include "platform/win32/Native.h"

namespace platform {

namespace {

// A character cell, not a point size: the same pixels at every resolution.
constexpr LONG pageFontCellHeight = 21;
constexpr wchar_t pageFontFace[] = L"\u96C5\u9ED1"; // 雅黑

} // namespace

Font::Font() = default;
Font::Font(std::unique_ptr<FontData> data) : m_data(std::move(data)) {}
Font::Font(Font&&) noexcept = default;
Font& Font::operator=(Font&&) noexcept = default;
// Deleting the owned data needs FontData to be a complete type, as it is here.
Font::~Font() = default;

Font pageFont(const Control& source) {
    auto font = reinterpret_cast<HFONT>(SendMessageW(hwndOf(source), WM_GETFONT, 0, 0));
    if (!font)
        font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    LOGFONTW description{};
    GetObjectW(font, sizeof description, &description);
    // A positive height asks for a cell of 21 pixels, internal leading included; a negative one
    // would measure the characters without it.
    description.lfHeight = pageFontCellHeight;
    description.lfWeight = FW_BOLD;
    lstrcpynW(description.lfFaceName, pageFontFace, LF_FACESIZE);
    return Font(std::make_unique<FontData>(CreateFontIndirectW(&description)));
}

} // namespace platform
