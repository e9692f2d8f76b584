#pragma once

#include <QRect>
#include <QWidget>

class QTabBar;

namespace platform {

// A tab strip over a framed pane. The pages are the caller's own children of this widget,
// placed by the caller; the control only reports the selection as it leaves a tab and after
// it has arrived on another one. While it reports the leaving, its current index is still the
// tab being left.
class TabControlWidget : public QWidget {
    Q_OBJECT

public:
    explicit TabControlWidget(QWidget* parent = nullptr);

    // The first item inserted becomes the selected one.
    void insertItem(int index, const QString& text);
    int currentIndex() const { return m_shownIndex; }
    // Without a notification.
    void select(int index);
    // In this widget's coordinates.
    QRect itemRect(int index) const;
    QTabBar& tabBar() const { return *m_tabBar; }

Q_SIGNALS:
    void selectionChanging();
    void selectionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The whole control is the tab control's own surface: a press on it goes no further.
    void mousePressEvent(QMouseEvent* event) override;

private:
    void layoutStrip();
    void onCurrentChanged(int index);

    QTabBar* m_tabBar;
    int m_shownIndex = -1;
};

} // namespace platform
