#include "platform/qt/Fonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

const QStringList& installedFaces()
{
    static const QStringList faces{QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("DejaVu Sans")};
    return faces;
}

constexpr int pageFontCellHeight = 21;
constexpr int pageFontWeight = 700;

} // namespace

void installFontSubstitutions()
{
    for (const char* face : {"MS Shell Dlg", "宋体", "雅黑"})
        QFont::insertSubstitutions(QString::fromUtf8(face), installedFaces());
}

QFont templateFont(const FontTemplate& font)
{
    QFont result(QString::fromUtf8(font.face));
    result.setPixelSize((font.pointSize * 96 + 36) / 72);
    if (font.weight > 0)
        result.setWeight(static_cast<QFont::Weight>(font.weight));
    return result;
}

QFont withCellHeight(QFont base, int cellHeight)
{
    // The cell grows with the em size, so the answer is the largest size whose cell fits. Each
    // size measured loads a font engine: start where the regular face's proportions at the
    // present size point (its engine is usually loaded already, for the controls) instead of
    // counting down from the cell height, and step from there.
    const auto fits = [&base, cellHeight](int pixelSize) {
        base.setPixelSize(pixelSize);
        return QFontMetrics(base).height() <= cellHeight;
    };
    QFont regular = base;
    regular.setWeight(QFont::Normal);
    const double height = QFontMetricsF(regular).height();
    int pixelSize = cellHeight;
    if (height > 0)
        pixelSize = std::clamp(
            static_cast<int>(std::lround(cellHeight * QFontInfo(regular).pixelSize() / height)), 1,
            cellHeight);
    while (pixelSize > 1 && !fits(pixelSize))
        --pixelSize;
    while (pixelSize < cellHeight && fits(pixelSize + 1))
        ++pixelSize;
    base.setPixelSize(pixelSize);
    return base;
}

QFont pageFont(const QFont& controlFont)
{
    QFont font = controlFont;
    font.setFamily(QString::fromUtf8("雅黑"));
    font.setWeight(static_cast<QFont::Weight>(pageFontWeight));
    return withCellHeight(font, pageFontCellHeight);
}

} // namespace platform
