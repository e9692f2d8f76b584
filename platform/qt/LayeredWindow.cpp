#include "platform/qt/LayeredWindow.h"

#include <QGuiApplication>
#include <QPainter>
#include <QWidget>

#include "platform/RoundRectRows.h"

#ifdef VELKCALC_X11_SHAPE
#include "platform/qt/X11Shape.h"
#endif

namespace platform::qt {

namespace {

bool onX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

bool xShapeAvailable() {
#ifdef VELKCALC_X11_SHAPE
    return onX11() && x11::shapesWindows();
#else
    return false;
#endif
}

bool composites() {
#ifdef VELKCALC_X11_SHAPE
    if (onX11())
        return x11::compositingManagerRuns();
#endif
    return !onX11();
}

// The ratio of device pixels to logical ones that the painter draws at.
qreal ratioOf(const QPainter& painter) {
    return painter.deviceTransform().m11();
}

QRegion toRegion(const std::vector<PixelRow>& rows) {
    std::vector<QRect> bands;
    for (const PixelRow& row : rows) {
        // Rows of one span make one band; a region takes its bands from the top down.
        if (!bands.empty() && bands.back().left() == row.first &&
            bands.back().right() == row.last && bands.back().bottom() == row.y - 1)
            bands.back().setBottom(row.y);
        else
            bands.emplace_back(QPoint(row.first, row.y), QPoint(row.last, row.y));
    }
    QRegion region;
    region.setRects(bands.data(), static_cast<int>(bands.size()));
    return region;
}

} // namespace

LayeredWindow::LayeredWindow(QWidget& window) : m_window(window), m_xShape(xShapeAvailable()) {}

void LayeredWindow::setColourKey(QColor key) {
    m_key = key;
    if (composites())
        m_window.setAttribute(Qt::WA_TranslucentBackground);
}

void LayeredWindow::setRoundRectRegion(QRect logicalRect, QSize ellipse) {
    m_region = Fill{logicalRect, ellipse};
    applyShape();
}

void LayeredWindow::fillRoundRect(QPainter& painter, QRect logicalRect, QSize ellipse,
                                  QColor colour) {
    const bool keyed = m_key && colour.rgba() == m_key->rgba();
    const Fill fill{logicalRect, ellipse, keyed};
    const qreal ratio = ratioOf(painter);
    painter.save();
    painter.scale(1 / ratio, 1 / ratio);
    if (keyed) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        colour = Qt::transparent;
    }
    for (const QRect& rect : devicePixels(fill, ratio))
        painter.fillRect(rect, colour);
    painter.restore();
    m_fills.push_back(fill);
}

void LayeredWindow::beginPaint(QPainter&) {
    m_fills.clear();
}

void LayeredWindow::endPaint(QPainter&) {
    // A window with neither a region nor a colour key keeps its own shape, and its children
    // their plain widgets.
    if (!m_region && !m_key)
        return;
    if (m_fills != m_appliedFills || m_window.devicePixelRatio() != m_appliedRatio ||
        (m_xShape && m_window.internalWinId() != m_appliedTo))
        applyShape();
}

QRegion LayeredWindow::shape(qreal ratio) const {
    QRegion keyed;
    for (const Fill& fill : m_fills)
        keyed = fill.keyed ? keyed + devicePixels(fill, ratio) : keyed - devicePixels(fill, ratio);
    const Fill whole{m_window.rect(), QSize()};
    return devicePixels(m_region.value_or(whole), ratio) - keyed;
}

QRegion LayeredWindow::devicePixels(const Fill& fill, qreal ratio) const {
    // A window paints a handful of shapes; more than that means its size or ratio moved on.
    constexpr std::size_t keptShapes = 8;
    const QSize windowSize = m_window.size();
    for (const KnownPixels& known : m_knownPixels) {
        if (known.rect == fill.rect && known.ellipse == fill.ellipse && known.ratio == ratio &&
            known.windowSize == windowSize)
            return known.pixels;
    }
    if (m_knownPixels.size() == keptShapes)
        m_knownPixels.clear();
    QRegion pixels = computeDevicePixels(fill, ratio);
    m_knownPixels.push_back({fill.rect, fill.ellipse, ratio, windowSize, pixels});
    return pixels;
}

QRegion LayeredWindow::computeDevicePixels(const Fill& fill, qreal ratio) const {
    // A rectangle takes its place on the device grid by its distances from the window's edges:
    // at a fractional ratio the window's device size is rounded, and the rings along its four
    // edges must still come out alike, the outermost on the device edges.
    const QSize logical = m_window.size();
    const QSize device = logical * ratio;
    const QRect& rect = fill.rect;
    const RoundRect round{
        rect.left() * ratio,
        rect.top() * ratio,
        device.width() - (logical.width() - rect.left() - rect.width()) * ratio,
        device.height() - (logical.height() - rect.top() - rect.height()) * ratio,
        fill.ellipse.width() * ratio,
        fill.ellipse.height() * ratio,
    };
    return toRegion(roundRectRows(round));
}

void LayeredWindow::applyShape() {
    m_appliedFills = m_fills;
    m_appliedRatio = m_window.devicePixelRatio();
#ifdef VELKCALC_X11_SHAPE
    if (m_xShape) {
        // The X server keeps the shape with the window, so the window is made now if need be;
        // one made anew gets it at its first paint.
        m_appliedTo = m_window.winId();
        x11::setShape(m_appliedTo, shape(m_appliedRatio));
        return;
    }
#endif
    m_window.setMask(shape(1));
}

} // namespace platform::qt
