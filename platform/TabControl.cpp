#include "platform/TabControl.h"

#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

namespace platform {

namespace {

// The first tab starts this far in from the control's left edge, as on the dialog manager.
constexpr int stripIndent = 2;

} // namespace

TabControl::TabControl(QWidget* parent) : QWidget(parent), m_tabBar(new QTabBar(this)) {
    m_tabBar->setObjectName(QStringLiteral("tabStrip"));
    m_tabBar->setDrawBase(false);
    m_tabBar->setExpanding(false);
    m_tabBar->setUsesScrollButtons(false);
    // A click on the strip takes the focus, as it does on the platform's tab control.
    m_tabBar->setFocusPolicy(Qt::ClickFocus);
    connect(m_tabBar, &QTabBar::currentChanged, this, &TabControl::onCurrentChanged);
}

void TabControl::insertItem(int index, const QString& text) {
    {
        // Inserting is no change of selection, not even for the first item.
        const QSignalBlocker quiet(m_tabBar);
        m_tabBar->insertTab(index, text);
    }
    m_shownIndex = m_tabBar->currentIndex();
    layoutStrip();
}

int TabControl::currentIndex() const {
    return m_tabBar->currentIndex();
}

int TabControl::count() const {
    return m_tabBar->count();
}

QRect TabControl::itemRect(int index) const {
    return m_tabBar->tabRect(index).translated(m_tabBar->pos());
}

void TabControl::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame pane;
    pane.initFrom(this);
    const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
    const int top = m_tabBar->geometry().bottom() + 1 - overlap;
    pane.rect = QRect(0, top, width(), height() - top);
    pane.shape = QTabBar::RoundedNorth;
    pane.tabBarSize = m_tabBar->size();
    pane.tabBarRect = m_tabBar->geometry();
    pane.selectedTabRect = itemRect(currentIndex());
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, pane);
}

void TabControl::resizeEvent(QResizeEvent*) {
    layoutStrip();
}

void TabControl::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void TabControl::layoutStrip() {
    m_tabBar->setGeometry(stripIndent, 0, width() - stripIndent, m_tabBar->sizeHint().height());
}

void TabControl::onCurrentChanged(int index) {
    if (m_shownIndex >= 0)
        Q_EMIT selectionChanging(m_shownIndex);
    m_shownIndex = index;
    Q_EMIT selectionChanged(index);
}

} // namespace platform
