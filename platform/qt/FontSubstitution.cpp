#include "platform/qt/Font.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/FontSizes.h"
#include "platform/qt/EmbeddedFace.h"

namespace platform {

namespace {

// `font` in the face every template face maps to, the program's own. Hinted vertically only,
// as Debian's font configuration hints by default, but set here: the window looks the same
// whatever the system's configuration says.
QFont inProgramFace(QFont font) {
    font.setFamily(embeddedFamily());
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

} // namespace

void installFontSubstitutions() {
    // Once: a new application font is news to every widget.
    static std::once_flag installed;
    std::call_once(installed, [] {
        for (const char* name : {"MS Shell Dlg", "宋体", "雅黑"})
            QFont::insertSubstitution(QString::fromUtf8(name), embeddedFamily());
        // Message boxes and tooltips take the application's font.
        QGuiApplication::setFont(inProgramFace(QGuiApplication::font()));
    });
}

QFont templateFont(const FontTemplate& font) {
    // Named directly, not through the substitutions: an installed face of the template's name
    // cannot take its place, and fonts of one size share one engine.
    QFont result = inProgramFace(QFont());
    result.setPixelSize(pointsToPixels(font.pointSize));
    if (font.weight > 0)
        result.setWeight(static_cast<QFont::Weight>(font.weight));
    return result;
}

QFont withCellHeight(QFont base, int cellHeight) {
    // The cell grows with the em size, so the answer is the largest size whose cell fits. Each
    // size measured loads a font engine: start where the regular face's proportions at the
    // present size point (its engine is usually loaded already, for the controls) instead of
    // counting down from the cell height, and step from there.
    QFont regular = base;
    regular.setWeight(QFont::Normal);
    const double height = QFontMetricsF(regular).height();
    const int firstGuess =
        height > 0
            ? static_cast<int>(std::lround(cellHeight * QFontInfo(regular).pixelSize() / height))
            : cellHeight;
    base.setPixelSize(largestSizeWithCell(cellHeight, firstGuess, [&base](int pixelSize) {
        base.setPixelSize(pixelSize);
        return QFontMetrics(base).height();
    }));
    return base;
}

QFont pageFont(const QFont& controlFont) {
    QFont font = inProgramFace(controlFont);
    font.setWeight(static_cast<QFont::Weight>(pageFontWeight));
    return withCellHeight(font, pageFontCellHeight);
}

} // namespace platform
