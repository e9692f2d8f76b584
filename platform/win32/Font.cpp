/*
 * Derives the page font from a control's current font, replacing its height, weight and face and
 * keeping its other attributes, such as the character set.
 */
#include "platform/Font.h"

#include "platform/FontSizes.h"
#include "platform/win32/Font.h"
#include "platform/win32/Native.h"

namespace platform {

namespace {

constexpr wchar_t pageFontFace[] = L"\u96C5\u9ED1"; // 雅黑

} // namespace

Font pageFont(const Control& source) {
    auto font = reinterpret_cast<HFONT>(SendMessageW(hwndOf(source), WM_GETFONT, 0, 0));
    // WM_GETFONT returns null for a control that uses the system font.
    if (!font)
        font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    LOGFONTW description{};
    GetObjectW(font, sizeof description, &description);
    description.lfHeight = pageFontCellHeight;
    description.lfWeight = pageFontWeight;
    lstrcpynW(description.lfFaceName, pageFontFace, LF_FACESIZE);
    return Font(std::make_shared<const FontData>(CreateFontIndirectW(&description)));
}

} // namespace platform
