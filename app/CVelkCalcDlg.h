#pragma once

// The program's one window. Layers, from the bottom up:
//   pages/model  the equations, quantity boxes and number formatting, free of Qt;
//   platform/    dialogs built from the template tables in resources/templates, dialog units,
//                combo boxes, data exchange, the tab control, modal runs;
//   pages/       the three calculator pages, each a dialog over the model;
//   app/         this window: a frameless dialog that hosts the calculator pages and the
//                About page under a tab strip, owns them for its whole life and only hides
//                and shows them, and is cut to a rounded outline, painted with a double ring
//                and dragged by its body. Its close button, Alt+F4 and the window menu's Close
//                all give the Cancel command, which ends the modal run and so the program.

#include <QIcon>
#include <array>

#include "app/BodyDrag.h"
#include "app/CAboutDlg.h"
#include "pages/DlgDistance.h"
#include "pages/DlgIFOV.h"
#include "pages/TriAngle.h"
#include "platform/Dialog.h"
#include "platform/qt/LayeredWindow.h"

class CButtonST;

namespace platform {
class TabControl;
}

class CVelkCalcDlg : public platform::Dialog {
    Q_OBJECT

public:
    CVelkCalcDlg();

    static constexpr int pageCount = 4;

protected:
    bool onInitDialog() override;
    bool preTranslateKeyPress(const QKeyEvent& event) override;
    QWidget* makeControl(const platform::ControlTemplate& control, QWidget* parent) override;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void insertTabsAndPages();
    void setUpCloseButton();
    // Places the page in the tab control's page area and shows it.
    void placePage(int index);
    void hidePage(int index);
    void showSelectedPage(int index);

    QIcon m_appIcon;
    DlgDistance m_distancePage;
    DlgIFOV m_ifovPage;
    TriAngle m_coveragePage;
    CAboutDlg m_aboutPage;
    platform::TabControl* m_tabControl = nullptr;
    std::array<platform::Dialog*, pageCount> m_pages{};
    CButtonST* m_closeButton = nullptr;
    platform::qt::LayeredWindow m_layered{*this};
    BodyDrag m_drag{*this};
};
