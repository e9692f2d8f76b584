#pragma once

namespace platform {

// Dialog units as the dialog manager defines them: a horizontal unit is a quarter of the
// template font's average character width, a vertical unit an eighth of its character height.
// The bindings that place controls themselves measure the font; the rule is this one.
class DialogUnitScale {
public:
    // `alphabetWidth`: the width of "A" to "Z" and "a" to "z" in the font, in pixels.
    DialogUnitScale(int alphabetWidth, int characterHeight);

    int toPixelsX(int units) const;
    int toPixelsY(int units) const;

private:
    int m_baseX;
    int m_baseY;
};

} // namespace platform
