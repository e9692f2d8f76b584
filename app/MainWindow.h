#pragma once

// The program's one window. Layers, from the bottom up:
//   numbers/     reading and formatting numbers, free of any toolkit;
//   pages/model  the equations, quantity boxes and the Camera page's figures, free of any
//                toolkit;
//   platform/    the one layer that knows a windowing toolkit: dialogs built from the template
//                tables in resources/templates, combo boxes, the tab control, fonts, icons,
//                painting, window shape, modal runs, the clipboard; qt/, win32/ and web/ are its
//                bindings, one chosen when the build is configured;
//   pages/       the three calculator pages and the Camera page, each a dialog over the model;
//   app/         this window: a frameless dialog that hosts the calculator pages and the
//                About page under a tab strip, owns them for its whole life and only hides
//                and shows them, and is cut to a rounded outline, painted with a double ring
//                and dragged by its body. Its close button, Alt+F4 and the window menu's Close
//                all give the Cancel command, which ends the modal run and so the program.

#include <array>

#include "app/AboutPage.h"
#include "app/BodyDrag.h"
#include "app/CloseButton.h"
#include "pages/CameraPage.h"
#include "pages/CoveragePage.h"
#include "pages/DistancePage.h"
#include "pages/IfovPage.h"
#include "platform/Dialog.h"
#include "platform/Icon.h"
#include "platform/TabControl.h"

namespace app {

class MainWindow : public platform::Dialog {
public:
    MainWindow();

    static constexpr int pageCount = 5;

    // In tab order.
    platform::Dialog& page(int index) const { return *m_pages.at(static_cast<std::size_t>(index)); }

protected:
    void onCreate() override;
    bool onInitDialog() override;
    bool preTranslateKeyDown(platform::Key key) override;
    void onTabSelectionChanging(int controlId) override;
    void onTabSelectionChanged(int controlId) override;
    bool onPaint(platform::Painter& painter) override;
    void onLeftButtonDown(platform::PointerPosition position) override;
    void onPointerMove(platform::PointerPosition position, bool leftButtonHeld) override;
    void onLeftButtonUp(platform::PointerPosition position) override;

private:
    void insertTabsAndPages();
    void setUpCloseButton();
    // Places the page in the tab control's page area and shows it.
    void placePage(int index);
    // The Camera page when the address holds its inputs, as a link to it does; else the first.
    int firstPage() const;

    platform::Icon m_appIcon;
    pages::DistancePage m_distancePage;
    pages::IfovPage m_ifovPage;
    pages::CoveragePage m_coveragePage;
    pages::CameraPage m_cameraPage;
    AboutPage m_aboutPage;
    platform::TabControl m_tabControl;
    std::array<platform::Dialog*, pageCount> m_pages{};
    CloseButton m_closeButton;
    BodyDrag m_drag{*this};
};

} // namespace app
