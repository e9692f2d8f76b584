#pragma once

#include <QAbstractButton>

// A flat icon button. At rest it shows only its icon, centred at the icon's own size, over
// whatever its parent painted beneath it; while the pointer is over it a 1-pixel raised edge;
// while pressed a sunken edge with the icon 1 pixel right and down. It never shows a focus mark.
class CButtonST : public QAbstractButton {
    Q_OBJECT

public:
    explicit CButtonST(QWidget* parent = nullptr);

    bool hovered() const { return m_hovered; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void setHovered(bool hovered);

    bool m_hovered = false;
};
