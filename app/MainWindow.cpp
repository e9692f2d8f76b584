/*
 * Hosts five page dialogs under a tab strip in a rounded window. onInitDialog attaches the
 * controls, creates the pages, picks the opening page from the address and then cuts the outline.
 * Afterwards each tab change arrives as two notices: the first hides the current page, the second
 * places, shows and focuses the new one. Pointer notices go to the drag helper, which moves the
 * window.
 */
#include "app/MainWindow.h"

#include "app/WindowFrame.h"
#include "platform/PageAddress.h"
#include "resources/templates/Templates.h"

namespace ids = templates::window;

namespace app {

namespace {

// Below the tab strip, measured from the first tab whichever is selected: 1 pixel left of it,
// 1 pixel below it, ending 3 pixels inside the control's right edge and 2 above its bottom.
platform::Rect pageArea(const platform::TabControl& tabControl) {
    const platform::Rect firstTab = tabControl.itemRect(0);
    const platform::Rect control = tabControl.clientRect();
    // With the first tab at left 2 and bottom 22 in a 300 by 200 control, the area is left 1, top
    // 23, width 296, height 175.
    return {firstTab.left - 1, firstTab.bottom() + 1, control.width - firstTab.left - 2,
            control.height - firstTab.bottom() - 3};
}

} // namespace

// m_pages holds the addresses of members, in an order that must match the tab names in
// insertTabsAndPages.
MainWindow::MainWindow()
    : platform::Dialog(templates::mainWindow()),
      m_appIcon(platform::IconId::Application), m_pages{&m_distancePage, &m_ifovPage,
                                                        &m_coveragePage, &m_cameraPage, &m_aboutPage} {}

void MainWindow::onCreate() {
    setColourKey(frame::colourKey);
}

bool MainWindow::onInitDialog() {
    platform::Dialog::onInitDialog();
    window().setIcon(m_appIcon);
    m_tabControl = platform::TabControl(control(ids::TabControl));
    // The button member must be attached to its control before setUpCloseButton gives it an icon
    // and tooltip.
    m_closeButton.subclass(*this, ids::CloseButton);

    insertTabsAndPages();
    const int first = firstPage();
    // Selecting sets the tab strip; the page is then placed and focused explicitly, so opening
    // does not rely on a change notice.
    m_tabControl.select(first);
    placePage(first);
    m_pages[static_cast<std::size_t>(first)]->takeFocus();

    // Uses the same scaled metrics as onPaint, so the cut corners and the painted rings agree.
    setRoundRectRegion(window().clientRect(), frame::metricsFor(*this).cornerEllipse);
    setUpCloseButton();
    // The focus is placed already; the first tab stop must not take it.
    return false;
}

void MainWindow::insertTabsAndPages() {
    const char* const tabs[pageCount] = {"Distance", "IFOV and FOV", "Triangular Theorem", "Camera",
                                         "About"};
    for (int i = 0; i < pageCount; ++i)
        m_tabControl.insertItem(i, tabs[i]);
    for (platform::Dialog* page : m_pages)
        page->create(m_tabControl);
}

void MainWindow::setUpCloseButton() {
    m_closeButton.setIcon(platform::IconId::Close);
    m_closeButton.setTooltipText("Close");
}

int MainWindow::firstPage() const {
    // The position of the Camera page in both m_pages and the tab names; reordering the tabs means
    // changing it too.
    constexpr int cameraPage = 3;
    return pages::CameraPage::holdsInputs(platform::addressFragment()) ? cameraPage : 0;
}

void MainWindow::placePage(int index) {
    page(index).window().placeAndShow(pageArea(m_tabControl));
}

void MainWindow::onTabSelectionChanging(int) {
    // The argument is a control id, not a tab, so the index is read from the strip, which must
    // still name the outgoing page at this point.
    page(m_tabControl.currentIndex()).window().hide();
}

void MainWindow::onTabSelectionChanged(int) {
    // By this notice the strip must already name the new tab.
    const int index = m_tabControl.currentIndex();
    placePage(index);
    page(index).takeFocus();
}

bool MainWindow::preTranslateKeyDown(platform::Key key) {
    return platform::isEnterOrEscape(key);
}

bool MainWindow::onPaint(platform::Painter& painter) {
    const platform::Size size = window().clientRect().size();
    if (isMinimised())
        frame::paintMinimised(painter, size, m_appIcon);
    else
        frame::paintFrame(painter, size, frame::metricsFor(*this));
    return true;
}

void MainWindow::onLeftButtonDown(platform::PointerPosition position) {
    m_drag.press(position);
}

void MainWindow::onPointerMove(platform::PointerPosition position, bool leftButtonHeld) {
    m_drag.move(position, leftButtonHeld);
}

void MainWindow::onLeftButtonUp(platform::PointerPosition) {
    m_drag.release();
}

} // namespace app
