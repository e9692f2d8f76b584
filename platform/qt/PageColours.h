#pragma once

class QWidget;

namespace platform {

// Static texts and read-only fields of `page` black on white; edit fields, combo boxes and
// buttons keep the platform's colours.
void colourPageControls(QWidget& page);

} // namespace platform
