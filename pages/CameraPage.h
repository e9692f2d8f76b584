#pragma once

#include "pages/model/CameraFigures.h"
#include "platform/Dialog.h"
#include "platform/Font.h"

namespace pages {

// The Camera page: with one detector and lens, how far a person, a vehicle and a vessel are
// detected, recognised and identified, the IFOV and the field of view, all at once. Its outputs
// follow its four inputs as the user changes them; an input that does not read blanks only the
// outputs that need it, and the status line says why. In a browser the inputs also live in the
// page's address, so that a link shows them again.
class CameraPage : public platform::Dialog {
public:
    CameraPage();

    // Whether `fragment`, an address's fragment, holds inputs this page can show.
    static bool holdsInputs(std::string_view fragment);

protected:
    bool onInitDialog() override;
    bool preTranslateKeyDown(platform::Key key) override;
    void onCommand(int controlId) override;
    void onTextChanged(int controlId) override;
    bool onPaint(platform::Painter& painter) override;

private:
    model::camera::InputTexts inputs() const;
    void showFigures(const model::camera::Figures& figures);

    platform::Font m_pageFont;
};

} // namespace pages
