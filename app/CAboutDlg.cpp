/*
 * Shows the About template as a white page with black controls, painting the background itself and
 * answering true for Enter and Escape.
 */
#include "app/CAboutDlg.h"

#include "platform/PagePainting.h"
#include "resources/templates/Templates.h"

CAboutDlg::CAboutDlg() : platform::Dialog(templates::aboutPage()) {}

bool CAboutDlg::onInitDialog() {
    const bool focusFirst = platform::Dialog::onInitDialog();
    // The base set-up has run by now; only its focus answer is passed on.
    colourControlsBlackOnWhite();
    return focusFirst;
}

bool CAboutDlg::preTranslateKeyDown(platform::Key key) {
    return platform::isEnterOrEscape(key);
}

bool CAboutDlg::onPaint(platform::Painter& painter) {
    platform::paintWhitePage(*this, painter);
    return true;
}
