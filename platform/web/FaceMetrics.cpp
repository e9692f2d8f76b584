/*
 * Measures text in whole pixels from a table of the face's metrics in font units. textWidth
 * decodes UTF-8 one code point at a time, adds up the advances and the kerning of neighbouring
 * pairs, and scales the sum once; ascent and descent go through the same scaling.
 */
#include "platform/web/FaceMetrics.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {

namespace {

int pixels(long long units, int pixelSize) {
    // With 1000 units to the em, 1550 units at 12 pixels are 18.6 and give 19; halves round away
    // from zero.
    return static_cast<int>(
        std::lround(static_cast<double>(units) * pixelSize / faceMetrics().unitsPerEm));
}

// The code points of UTF-8 text; a malformed sequence reads as U+FFFD.
class CodePoints {
public:
    explicit CodePoints(std::string_view text) : m_text(text) {}

    std::optional<char32_t> next() {
        if (m_at >= m_text.size())
            return std::nullopt;
        const auto lead = static_cast<unsigned char>(m_text[m_at++]);
        const int more = lead < 0x80    ? 0
                         : lead >= 0xF0 ? 3
                         : lead >= 0xE0 ? 2
                         : lead >= 0xC0 ? 1
                                        : -1;
        if (more < 0)
            return U'\uFFFD';
        // The mask keeps the lead byte's payload bits. For the bytes C3 A9, more is 1 and the mask
        // is 1F, leaving 3; the next byte adds 29, so (3 << 6) | 29 gives E9, all in hexadecimal.
        char32_t codePoint = more == 0 ? lead : lead & (0x3F >> more);
        for (int i = 0; i < more; ++i) {
            // A byte that does not continue the sequence is left unread and starts the next code
            // point.
            if (m_at >= m_text.size() || (static_cast<unsigned char>(m_text[m_at]) & 0xC0) != 0x80)
                return U'\uFFFD';
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(m_text[m_at++]) & 0x3F);
        }
        return codePoint;
    }

private:
    std::string_view m_text;
    std::size_t m_at = 0;
};

int advanceOf(char32_t codePoint) {
    const auto advances = faceMetrics().advances;
    // The binary search needs the table in ascending order of code point. A code point that is not
    // in it counts as 0 wide.
    const auto found = std::lower_bound(advances.begin(), advances.end(), codePoint,
                                        [](const GlyphAdvance& glyph, char32_t wanted) {
                                            return static_cast<char32_t>(glyph.codePoint) < wanted;
                                        });
    return found != advances.end() && found->codePoint == codePoint ? found->advance : 0;
}

int kerningOf(char32_t first, char32_t second) {
    const auto pairs = faceMetrics().pairs;
    // Pairs must be sorted by first and then by second code point; one that is not listed has no
    // kerning.
    const auto found =
        std::lower_bound(pairs.begin(), pairs.end(), std::pair{first, second},
                         [](const KerningPair& pair, const std::pair<char32_t, char32_t>& wanted) {
                             return std::pair<char32_t, char32_t>{pair.first, pair.second} < wanted;
                         });
    return found != pairs.end() && found->first == first && found->second == second
               ? found->adjustment
               : 0;
}

} // namespace

int faceAscent(int pixelSize) {
    return pixels(faceMetrics().ascent, pixelSize);
}

int faceDescent(int pixelSize) {
    return pixels(faceMetrics().descent, pixelSize);
}

int textWidth(std::string_view text, int pixelSize) {
    long long units = 0;
    std::optional<char32_t> previous;
    CodePoints codePoints(text);
    while (const std::optional<char32_t> codePoint = codePoints.next()) {
        units += advanceOf(*codePoint);
        if (previous)
            units += kerningOf(*previous, *codePoint);
        previous = codePoint;
    }
    // Rounding only the sum keeps errors from adding up: three glyphs of 5.4 pixels give 16, not
    // 15.
    return pixels(units, pixelSize);
}

} // namespace platform
