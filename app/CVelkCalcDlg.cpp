/*
 * Hosts four page dialogs in a tab control inside a frameless, rounded window. onInitDialog finds
 * the controls, fixes the size, creates the pages, shows the first one and cuts the outline. From
 * then on the tab control's signals drive the pages: the changing signal hides the page it names,
 * the changed signal places, shows and focuses the one it names. Mouse events are handed to the
 * drag helper.
 */
#include "app/CVelkCalcDlg.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/CButtonST.h"
#include "app/WindowFrame.h"
#include "platform/Icons.h"
#include "platform/Keys.h"
#include "platform/TabControl.h"
#include "resources/templates/Templates.h"

namespace ids = templates::window;

namespace {

// Below the tab strip, measured from the first tab whichever is selected: 1 pixel left of it,
// 1 pixel below it, ending 3 pixels inside the control's right edge and 2 above its bottom.
QRect pageArea(const platform::TabControl& tabControl) {
    const QRect firstTab = tabControl.itemRect(0);
    const int left = firstTab.left();
    const int bottom = firstTab.top() + firstTab.height();
    // With the first tab at left 2, top 2 and height 20 in a 300 by 200 control, this gives x 1, y
    // 23, width 296, height 175, ending at 297 and 198.
    return {left - 1, bottom + 1, tabControl.width() - left - 2, tabControl.height() - bottom - 3};
}

} // namespace

CVelkCalcDlg::CVelkCalcDlg()
    : platform::Dialog(templates::mainWindow()), m_appIcon(platform::loadIcon("app")) {
    m_layered.setColourKey(frame::colourKey);
}

bool CVelkCalcDlg::onInitDialog() {
    platform::Dialog::onInitDialog();
    // Both pointers are null until here, and the set-up steps below use them unchecked.
    m_tabControl = control<platform::TabControl>(ids::TabControl);
    m_closeButton = control<CButtonST>(ids::CloseButton);

    setWindowFlag(Qt::FramelessWindowHint);
    setWindowTitle(QString());
    setWindowIcon(m_appIcon);
    // The outline is cut from this size only once, further down, so the size must not change
    // afterwards.
    setFixedSize(size());

    insertTabsAndPages();
    // No tab signal has shown a page yet, because the signals are connected after the tabs are
    // inserted; the first page is shown by hand.
    placePage(0);
    m_pages[0]->takeFocus();

    m_layered.setRoundRectRegion(rect(), frame::cornerEllipse);
    setUpCloseButton();
    // The focus is placed already; the first tab stop must not take it.
    return false;
}

void CVelkCalcDlg::insertTabsAndPages() {
    const char* const tabs[pageCount] = {"Distance", "IFOV and FOV", "Triangular Theorem", "About"};
    for (int i = 0; i < pageCount; ++i)
        m_tabControl->insertItem(i, QString::fromUtf8(tabs[i]));

    // The order must match the tab names above, since a tab's index picks its page here.
    m_pages = {&m_distancePage, &m_ifovPage, &m_coveragePage, &m_aboutPage};
    for (platform::Dialog* page : m_pages)
        page->createWindow(m_tabControl);

    // Connected last, so a selection change during insertion cannot reach the slots while m_pages
    // still holds null pointers.
    connect(m_tabControl, &platform::TabControl::selectionChanging, this, &CVelkCalcDlg::hidePage);
    connect(m_tabControl, &platform::TabControl::selectionChanged, this,
            &CVelkCalcDlg::showSelectedPage);
}

void CVelkCalcDlg::setUpCloseButton() {
    m_closeButton->setIcon(platform::loadIcon("close"));
    m_closeButton->setIconSize(platform::standardIconSize());
    m_closeButton->setToolTip(QStringLiteral("Close"));
    connect(m_closeButton, &CButtonST::clicked, this, &CVelkCalcDlg::onCancel);
}

void CVelkCalcDlg::placePage(int index) {
    // A negative index becomes a huge unsigned one, which at() refuses with an exception.
    platform::Dialog& page = *m_pages.at(static_cast<std::size_t>(index));
    page.setGeometry(pageArea(*m_tabControl));
    page.show();
}

void CVelkCalcDlg::hidePage(int index) {
    m_pages.at(static_cast<std::size_t>(index))->hide();
}

void CVelkCalcDlg::showSelectedPage(int index) {
    placePage(index);
    m_pages.at(static_cast<std::size_t>(index))->takeFocus();
}

bool CVelkCalcDlg::preTranslateKeyPress(const QKeyEvent& event) {
    return platform::isEnterOrEscape(event);
}

QWidget* CVelkCalcDlg::makeControl(const platform::ControlTemplate& control, QWidget* parent) {
    // The typed lookup in onInitDialog depends on this control being a CButtonST.
    if (control.id == ids::CloseButton)
        return new CButtonST(parent);
    return platform::Dialog::makeControl(control, parent);
}

void CVelkCalcDlg::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (isMinimized())
        frame::paintMinimised(painter, size(), palette().window(), m_appIcon,
                              platform::standardIconSize());
    else
        frame::paintFrame(m_layered, painter, size());
}

void CVelkCalcDlg::mousePressEvent(QMouseEvent* event) {
    m_drag.press(*event);
}

void CVelkCalcDlg::mouseMoveEvent(QMouseEvent* event) {
    m_drag.move(*event);
}

void CVelkCalcDlg::mouseReleaseEvent(QMouseEvent* event) {
    m_drag.release(*event);
}
