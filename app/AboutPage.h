#pragma once

#include "platform/Dialog.h"

namespace app {

// The About page: the application icon, the product line and the maker's notice on white.
class AboutPage : public platform::Dialog {
public:
    AboutPage();

protected:
    bool onInitDialog() override;
    bool preTranslateKeyDown(platform::Key key) override;
    bool onPaint(platform::Painter& painter) override;
};

} // namespace app
