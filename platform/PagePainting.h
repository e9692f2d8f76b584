#pragma once

class QWidget;

namespace platform {

// Pages are white; their static texts and read-only fields are black on white, while edit
// fields, combo boxes and buttons keep the platform's colours.
void paintWhitePage(QWidget& page);
void colourPageControls(QWidget& page);

} // namespace platform
