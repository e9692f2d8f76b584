/*
 * Builds a tab control from a QTabBar laid over a frame that the widget paints itself, and
 * forwards TabControl's calls to that widget. m_shownIndex is the selection callers see; it trails
 * the bar's own index while a change made on the bar is being reported. insertItem() and select()
 * change the bar with its signals blocked and then copy its index, so they notify nobody.
 */
#include "platform/qt/TabControl.h"

#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

#include "platform/TabControl.h"
#include "platform/qt/Native.h"

namespace platform {

namespace {

// The first tab starts this far in from the control's left edge, as on the dialog manager.
constexpr int stripIndent = 2;

} // namespace

TabControlWidget::TabControlWidget(QWidget* parent) : QWidget(parent), m_tabBar(new QTabBar(this)) {
    m_tabBar->setObjectName(QStringLiteral("tabStrip"));
    // The pane frame drawn in paintEvent() takes the place of the bar's own base line.
    m_tabBar->setDrawBase(false);
    m_tabBar->setExpanding(false);
    m_tabBar->setUsesScrollButtons(false);
    // A click on the strip takes the focus, as it does on the platform's tab control.
    m_tabBar->setFocusPolicy(Qt::ClickFocus);
    connect(m_tabBar, &QTabBar::currentChanged, this, &TabControlWidget::onCurrentChanged);
}

void TabControlWidget::insertItem(int index, const QString& text) {
    {
        // Inserting is no change of selection, not even for the first item.
        const QSignalBlocker quiet(m_tabBar);
        m_tabBar->insertTab(index, text);
    }
    // Read back from the bar, because an insert at or before the selected tab shifts it: with tab
    // 0 selected, inserting at 0 makes the index 1.
    m_shownIndex = m_tabBar->currentIndex();
    layoutStrip();
}

void TabControlWidget::select(int index) {
    {
        const QSignalBlocker quiet(m_tabBar);
        m_tabBar->setCurrentIndex(index);
    }
    // Not taken from the argument: QTabBar ignores an index out of range and keeps its tab.
    m_shownIndex = m_tabBar->currentIndex();
    update();
}

QRect TabControlWidget::itemRect(int index) const {
    // The bar gives tab rectangles in its own coordinates; its position adds the indent, so a tab
    // at x 0 in the bar is at 2 here.
    return m_tabBar->tabRect(index).translated(m_tabBar->pos());
}

void TabControlWidget::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame pane;
    pane.initFrom(this);
    const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
    // QRect::bottom() is the last row inside, hence the + 1. The style's overlap then pulls the
    // pane up under the strip: a strip 30 high with an overlap of 2 puts the top at 28.
    const int top = m_tabBar->geometry().bottom() + 1 - overlap;
    pane.rect = QRect(0, top, width(), height() - top);
    pane.shape = QTabBar::RoundedNorth;
    pane.tabBarSize = m_tabBar->size();
    pane.tabBarRect = m_tabBar->geometry();
    pane.selectedTabRect = itemRect(currentIndex());
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, pane);
}

void TabControlWidget::resizeEvent(QResizeEvent*) {
    layoutStrip();
}

void TabControlWidget::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void TabControlWidget::layoutStrip() {
    m_tabBar->setGeometry(stripIndent, 0, width() - stripIndent, m_tabBar->sizeHint().height());
}

void TabControlWidget::onCurrentChanged(int index) {
    // At -1 nothing was selected before, so there is no tab to leave.
    if (m_shownIndex >= 0)
        Q_EMIT selectionChanging();
    // Has to stand between the two signals: handlers of the first still read the old index, those
    // of the second the new one.
    m_shownIndex = index;
    Q_EMIT selectionChanged();
}

namespace {

TabControlWidget& widget(const TabControl& tabs) {
    return *static_cast<TabControlWidget*>(widgetOf(tabs));
}

} // namespace

void TabControl::insertItem(int index, std::string_view text) {
    widget(*this).insertItem(index, toQString(text));
}

int TabControl::currentIndex() const {
    return widget(*this).currentIndex();
}

void TabControl::select(int index) {
    widget(*this).select(index);
}

Rect TabControl::itemRect(int index) const {
    const QRect rect = widget(*this).itemRect(index);
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

} // namespace platform
