#pragma once

#include "platform/Dialog.h"

// The About page: the application icon, the product line and the maker's notice on white.
class CAboutDlg : public platform::Dialog {
public:
    CAboutDlg();

protected:
    bool onInitDialog() override;
    bool preTranslateKeyDown(platform::Key key) override;
    bool onPaint(platform::Painter& painter) override;
};
