#pragma once

#include <QFont>

#include "platform/DialogTemplate.h"
#include "platform/Font.h"

namespace platform {

struct FontData {
    QFont font;
};

QFont qFont(const Font& font);

// Maps the templates' face names, and the application's font, to the face the program carries,
// which holds every glyph the pages and messages show (full-width brackets, box drawing,
// arrows): the window looks the same whatever faces the system has. Safe to call more than
// once.
void installFontSubstitutions();

// A template's font: its point size taken at 96 dots per inch, as the dialog manager does.
QFont templateFont(const FontTemplate& font);

// `base` with a character cell (ascent + descent) of `cellHeight` pixels.
QFont withCellHeight(QFont base, int cellHeight);

// The bold font of a calculator page, made from one of its controls' font.
QFont pageFont(const QFont& controlFont);

} // namespace platform
