/*
 * Converts between the shared font handle and QFont; a handle without data gives Qt's default
 * font.
 */
#include "platform/Font.h"

#include "platform/qt/Font.h"
#include "platform/qt/Native.h"

namespace platform {

QFont qFont(const Font& font) {
    return font.data() ? font.data()->font : QFont();
}

Font pageFont(const Control& source) {
    return Font(std::make_shared<const FontData>(FontData{pageFont(widgetOf(source)->font())}));
}

} // namespace platform
