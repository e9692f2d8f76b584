#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The page's face as its own tables give it, known when the site is built: text is measured
// from these, the same in every engine, and not in the page.
namespace platform {

// The face's code points are all in the Basic Multilingual Plane.
struct GlyphAdvance {
    char16_t codePoint;
    std::uint16_t advance;
};

struct KerningPair {
    char16_t first;
    char16_t second;
    std::int16_t adjustment;
};

// In the face's units; both tables sorted.
struct FaceMetrics {
    int unitsPerEm;
    int ascent;
    int descent;
    std::span<const GlyphAdvance> advances;
    std::span<const KerningPair> pairs;
};

const FaceMetrics& faceMetrics();

// Rounded to whole pixels at `pixelSize`, as a text engine reports them.
int faceAscent(int pixelSize);
int faceDescent(int pixelSize);
// The advance of a line of UTF-8 text, kerned; a code point the face lacks advances nothing.
int textWidth(std::string_view text, int pixelSize);

} // namespace platform
