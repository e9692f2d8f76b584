#pragma once

#include <QString>

namespace platform {

// The family of the face the program carries: a subset of a CJK face the build cuts down to
// the glyphs the program's texts and typed numbers need, full-width brackets and box drawing
// included. Registered with the font database on the first call.
QString embeddedFamily();

} // namespace platform
