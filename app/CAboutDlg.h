#pragma once

#include "platform/Dialog.h"

// The About page: the application icon, the product line and the maker's notice on white.
class CAboutDlg : public platform::Dialog {
    Q_OBJECT

public:
    CAboutDlg();

protected:
    bool onInitDialog() override;
    bool preTranslateKeyPress(const QKeyEvent& event) override;
    void paintEvent(QPaintEvent* event) override;
};
