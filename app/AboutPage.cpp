/*
 * Builds a dialog from the About template, blackens its controls on white after the base set-up,
 * paints the page white itself and answers true for Enter and Escape.
 */
#include "app/AboutPage.h"

#include "platform/PagePainting.h"
#include "resources/templates/Templates.h"

namespace app {

AboutPage::AboutPage() : platform::Dialog(templates::aboutPage()) {}

bool AboutPage::onInitDialog() {
    const bool focusFirst = platform::Dialog::onInitDialog();
    // Comes after the base set-up, whose focus answer is kept and passed on unchanged.
    colourControlsBlackOnWhite();
    return focusFirst;
}

bool AboutPage::preTranslateKeyDown(platform::Key key) {
    return platform::isEnterOrEscape(key);
}

bool AboutPage::onPaint(platform::Painter& painter) {
    platform::paintWhitePage(*this, painter);
    return true;
}

} // namespace app
