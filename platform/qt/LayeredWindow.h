#pragma once

#include <QColor>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QWindow>
#include <optional>
#include <vector>

class QPainter;
class QWidget;

namespace platform::qt {

// Gives a top-level QWidget what a layered window with a colour key and a window region gives.
//
// The fills are drawn at device resolution, and what the window shows and where it takes the
// pointer follow from them, pixel for pixel: the region less what the last paint filled in the
// colour key. Where the platform composites (Wayland, X11 with a compositing manager, others)
// the window is translucent and those pixels are transparent; on X11 the X shape cuts the
// window in device pixels, with or without a compositing manager; elsewhere the widget's mask,
// in logical pixels, gives the pointer input region.
class LayeredWindow {
public:
    explicit LayeredWindow(QWidget& window);

    // Once, before the window is first shown.
    void setColourKey(QColor key);
    // The window region, in logical pixels.
    void setRoundRectRegion(QRect logicalRect, QSize ellipse);
    // One solid fill of a rounded rectangle given in logical pixels, drawn at device resolution;
    // pixels filled exactly in the colour key show (and pass clicks to) what lies behind.
    void fillRoundRect(QPainter& painter, QRect logicalRect, QSize ellipse, QColor colour);
    // Around the fills of each paint of the window.
    void beginPaint(QPainter& painter);
    void endPaint(QPainter& painter);

    // What of the window shows and takes the pointer, in device pixels at `ratio`.
    QRegion shape(qreal ratio) const;

private:
    struct Fill {
        QRect rect;
        QSize ellipse;
        bool keyed = false;

        friend bool operator==(const Fill&, const Fill&) = default;
    };

    // The pixels of a rounded rectangle on the window's device grid at `ratio`.
    QRegion devicePixels(const Fill& fill, qreal ratio) const;
    QRegion computeDevicePixels(const Fill& fill, qreal ratio) const;
    void applyShape();

    QWidget& m_window;
    const bool m_xShape;
    std::optional<QColor> m_key;
    std::optional<Fill> m_region;
    std::vector<Fill> m_fills;
    std::vector<Fill> m_appliedFills;
    qreal m_appliedRatio = 0;
    WId m_appliedTo = 0;

    // Every paint fills the same few rounded rectangles: their pixels are worked out once for
    // each window size and ratio.
    struct KnownPixels {
        QRect rect;
        QSize ellipse;
        qreal ratio;
        QSize windowSize;
        QRegion pixels;
    };
    mutable std::vector<KnownPixels> m_knownPixels;
};

} // namespace platform::qt
