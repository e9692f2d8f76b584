#include "app/CAboutDlg.h"

#include "platform/Keys.h"
#include "platform/PagePainting.h"
#include "resources/templates/Templates.h"

CAboutDlg::CAboutDlg() : platform::Dialog(templates::aboutPage()) {}

bool CAboutDlg::onInitDialog() {
    const bool focusFirst = platform::Dialog::onInitDialog();
    platform::colourPageControls(*this);
    return focusFirst;
}

bool CAboutDlg::preTranslateKeyPress(const QKeyEvent& event) {
    return platform::isEnterOrEscape(event);
}

void CAboutDlg::paintEvent(QPaintEvent*) {
    platform::paintWhitePage(*this);
}
