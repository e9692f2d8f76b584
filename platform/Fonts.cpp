/*
 * Builds the Qt fonts for dialogs and calculator pages. The faces that templates and pages name
 * are mapped to installed ones by installFontSubstitutions, which has to run before such a font is
 * resolved.
 */
#include "platform/Fonts.h"

#include <QFontMetrics>
#include <QStringList>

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
    // Adding 36, half of 72, rounds to the nearest pixel: 8 points give 804 / 72, so 11.
    result.setPixelSize((font.pointSize * 96 + 36) / 72);
    // Weight 0 leaves Qt's default weight.
    if (font.weight > 0)
        result.setWeight(static_cast<QFont::Weight>(font.weight));
    return result;
}

QFont withCellHeight(QFont base, int cellHeight)
{
    // The em size that gives the cell height depends on the face's ascent and descent.
    int pixelSize = cellHeight;
    base.setPixelSize(pixelSize);
    // Ends at 1 pixel even if that cell is still too high.
    while (pixelSize > 1 && QFontMetrics(base).height() > cellHeight)
        base.setPixelSize(--pixelSize);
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
