/*
 * Checks the frameless window by its pixels and its reaction to mouse events: the mask, the
 * painted rings, dragging by the body, and the close button's looks. init() shows a new window for
 * every data row. ownPainting() leaves the controls out, while closeButtonAsShown() grabs the
 * button with the window behind it. Data functions run before init(), when there is no window yet,
 * so their rows count points from the edges and fromEdges() resolves them inside the test.
 */
#include <QApplication>
#include <QPainter>
#include <QTest>
#include <QToolTip>
#include <memory>

#include "MainWindowFixture.h"
#include "platform/qt/Icons.h"

namespace {

// Written the way QColor::name() writes them, in lower case and without alpha, because they are
// compared as text with what colourAt() returns.
const QString black = QStringLiteral("#000000");
const QString body = QStringLiteral("#f0f0f0");

QString colourAt(const QImage& image, QPoint point) {
    return QColor(image.pixel(point)).name();
}

// A point given from the window's edges: negative coordinates count from the right or bottom.
QPoint fromEdges(QPoint point, QSize size) {
    // Negative numbers start at -1, not at 0: in a width of 300, -1 is column 299 and -21 is
    // column 279.
    return {point.x() < 0 ? size.width() + point.x() : point.x(),
            point.y() < 0 ? size.height() + point.y() : point.y()};
}

} // namespace

class MainWindowFrameTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindowFixture> m_fixture;

    MainWindowFixture& fixture() { return *m_fixture; }
    QWidget& window() { return m_fixture->window(); }
    QPoint bodyPoint() { return {10, window().height() / 2}; }

    // The pointer onto the widget's centre, from the window's body so that it enters anew.
    void hover(QWidget& widget) {
        QTest::mouseMove(&window(), bodyPoint());
        QTest::mouseMove(&widget, widget.rect().center());
    }

    QImage closeButtonAsShown() {
        // geometry() counts from the button's parent, so the button has to be a direct child of
        // the window. Pixel (0, 0) of the image is the button's top-left pixel.
        return window().grab(fixture().closeButton().geometry()).toImage();
    }

    // The raised edge that the close button shows while the pointer is over it.
    bool closeButtonRaised() {
        const QPushButton& button = fixture().closeButton();
        const QImage shown = closeButtonAsShown();
        return colourAt(shown, {0, 0}) == button.palette().color(QPalette::Light).name() &&
               colourAt(shown, {button.width() - 1, button.height() - 1}) ==
                   button.palette().color(QPalette::Dark).name();
    }

    // What the window paints itself, without its controls.
    QImage ownPainting() {
        QImage image(window().size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        // Naming only DrawWindowBackground drops DrawChildren from the default flags, which is
        // what leaves the controls out.
        window().render(&image, {}, {}, QWidget::DrawWindowBackground);
        return image;
    }

private Q_SLOTS:
    void init() {
        m_fixture = std::make_unique<MainWindowFixture>();
        QVERIFY(m_fixture->show());
    }
    void cleanup() { m_fixture.reset(); }

    void maskKeepsTheOutlineLessTheSeeThroughRing_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("kept");
        // Far enough along an edge to miss the corner arcs. Across the edge the bands are two
        // pixels each: 0 and 1 outer ring, 2 and 3 see-through, 4 and 5 inner ring, then the body.
        const int middle = 150;
        QTest::newRow("left outer ring") << QPoint(0, middle) << true;
        QTest::newRow("left see-through ring, outer pixel") << QPoint(2, middle) << false;
        QTest::newRow("left see-through ring, inner pixel") << QPoint(3, middle) << false;
        QTest::newRow("left inner ring") << QPoint(4, middle) << true;
        QTest::newRow("left body") << QPoint(6, middle) << true;
        QTest::newRow("right outer ring") << QPoint(-1, middle) << true;
        QTest::newRow("right see-through ring") << QPoint(-3, middle) << false;
        QTest::newRow("right see-through ring, inner pixel") << QPoint(-4, middle) << false;
        QTest::newRow("right inner ring") << QPoint(-5, middle) << true;
        QTest::newRow("top outer ring") << QPoint(middle, 0) << true;
        QTest::newRow("top see-through ring") << QPoint(middle, 2) << false;
        QTest::newRow("bottom see-through ring") << QPoint(middle, -3) << false;
        QTest::newRow("bottom outer ring") << QPoint(middle, -1) << true;
        QTest::newRow("top-left corner") << QPoint(0, 0) << false;
        QTest::newRow("outside the top-left arc") << QPoint(19, 0) << false;
        QTest::newRow("on the top-left arc") << QPoint(20, 0) << true;
        // Counted from the right, a mirrored column is one further from zero: 20 is matched by -21
        // and 19 by -20, because the last column is -1.
        QTest::newRow("on the top-right arc") << QPoint(-21, 0) << true;
        QTest::newRow("outside the top-right arc") << QPoint(-20, 0) << false;
        QTest::newRow("outside the bottom-left arc") << QPoint(0, -20) << false;
        QTest::newRow("on the bottom-left arc") << QPoint(0, -21) << true;
        QTest::newRow("see-through ring in a corner") << QPoint(10, 10) << false;
        QTest::newRow("inner ring in a corner") << QPoint(12, 12) << true;
    }

    void maskKeepsTheOutlineLessTheSeeThroughRing() {
        QFETCH(QPoint, point);
        QFETCH(bool, kept);
        QCOMPARE(window().mask().contains(fromEdges(point, window().size())), kept);
    }

    void frameIsPaintedBlackRingsAndGreyBody_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("colour");
        const int middle = 150;
        // Pixels 2 and 3, like -3 and -4 on the far side, have no row: the mask cuts them out, so
        // their paint is not seen.
        for (int x : {0, 1, 4, 5, -1, -2, -5, -6})
            QTest::addRow("ring at x %d", x) << QPoint(x, middle) << black;
        for (int y : {0, 1, 4, 5, -1, -2, -5, -6})
            QTest::addRow("ring at y %d", y) << QPoint(middle, y) << black;
        QTest::newRow("body by the left ring") << QPoint(6, middle) << body;
        QTest::newRow("body by the bottom ring") << QPoint(middle, -7) << body;
        QTest::newRow("body in the middle") << QPoint(middle, middle) << body;
    }

    void frameIsPaintedBlackRingsAndGreyBody() {
        QFETCH(QPoint, point);
        QFETCH(QString, colour);
        QCOMPARE(colourAt(ownPainting(), fromEdges(point, window().size())), colour);
    }

    void minimisedShowsTheIconCentred() {
        window().showMinimized();
        // The window system may minimise with a delay, so the state is polled instead of read
        // once.
        QTRY_VERIFY(window().isMinimized());
        const QImage shown = ownPainting();
        const QSize iconSize = platform::qSize(platform::standardIconSize());
        // The added 1 rounds an odd gap up: 7 spare pixels give (7 + 1) / 2 = 4 before the icon
        // and 3 behind it, 6 give 3 and 3.
        const QRect iconArea(QPoint((window().width() - iconSize.width() + 1) / 2,
                                    (window().height() - iconSize.height() + 1) / 2),
                             iconSize);
        // Uses the format that ownPainting() returns, because images of different formats do not
        // compare equal.
        QImage expected(iconSize, QImage::Format_ARGB32);
        expected.fill(window().palette().window().color());
        QPainter painter(&expected);
        painter.drawPixmap(0, 0, platform::loadIcon("app").pixmap(iconSize));
        painter.end();
        QCOMPARE(shown.copy(iconArea), expected);
        const QString background = window().palette().window().color().name();
        QCOMPARE(colourAt(shown, iconArea.topLeft() - QPoint(1, 1)), background);
        QCOMPARE(colourAt(shown, {6, 150}), background);
    }

    void dragByTheBodyKeepsTheAnchorUnderThePointer_data() {
        // Each step is an offset from the pressed point, not from the step before. "back and
        // forth" therefore ends at (-10, 5), and so must the window.
        QTest::addColumn<QList<QPoint>>("path");
        QTest::newRow("one step") << QList<QPoint>{{5, 7}};
        QTest::newRow("back and forth") << QList<QPoint>{{30, 0}, {30, 40}, {-10, 5}};
        QTest::newRow("far outside the window") << QList<QPoint>{{-900, -700}, {-400, -650}};
        QTest::newRow("press and release without moving") << QList<QPoint>{{0, 0}};
    }

    void dragByTheBodyKeepsTheAnchorUnderThePointer() {
        QFETCH(QList<QPoint>, path);
        const QPoint start = window().pos();
        const QPoint pressedAt = window().mapToGlobal(bodyPoint());
        QTest::mousePress(&window(), Qt::LeftButton, {}, bodyPoint());
        // The window moves under the pointer, so each global point is mapped anew. After the step
        // (30, 0) the window has moved by 30, and the offset (30, 40) is then only (0, 40) from
        // the anchor in window coordinates.
        for (const QPoint& step : path)
            QTest::mouseMove(&window(), window().mapFromGlobal(pressedAt + step));
        QTest::mouseRelease(&window(), Qt::LeftButton, {},
                            window().mapFromGlobal(pressedAt + path.last()));
        QCOMPARE(window().pos(), start + path.last());

        QTest::mouseMove(&window(),
                         window().mapFromGlobal(pressedAt + path.last() + QPoint(20, 20)));
        QCOMPARE(window().pos(), start + path.last());
    }

    void pressesOnControlsDoNotDrag_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("tab strip") << "tabStrip";
        QTest::newRow("tab control below the strip") << "tabControl";
        QTest::newRow("page") << "";
        QTest::newRow("caption on a page") << "focalLengthCaption";
        QTest::newRow("close button") << "closeButton";
    }

    void pressesOnControlsDoNotDrag() {
        QFETCH(QString, where);
        QWidget* target =
            where.isEmpty() ? &fixture().page(0) : window().findChild<QWidget*>(where);
        QVERIFY(target);
        const QPoint start = window().pos();
        // Two pixels in from the bottom-right corner, so the move by (40, 30) ends outside the
        // target. On the close button that is a release without a click, and the window stays
        // open.
        const QPoint inside(target->width() - 2, target->height() - 2);
        // Qt hands a mouse event that a widget ignores on to its parent, so a press on a caption
        // can reach the window and still must not start a drag.
        QTest::mousePress(target, Qt::LeftButton, {}, inside);
        QTest::mouseMove(target, inside + QPoint(40, 30));
        QTest::mouseRelease(target, Qt::LeftButton, {}, inside + QPoint(40, 30));
        QCOMPARE(window().pos(), start);
        QVERIFY(window().isVisible());
    }

    // The release went to whoever had taken the pointer grab: the next move comes without
    // the button, and the window stops following.
    void aMoveWithoutTheButtonEndsTheDrag() {
        const QPoint start = window().pos();
        const QPoint pressedAt = window().mapToGlobal(bodyPoint());
        QTest::mousePress(&window(), Qt::LeftButton, {}, bodyPoint());
        const QPoint away = pressedAt + QPoint(25, 25);
        // Built by hand to set the held buttons, the last argument but one. The argument before it
        // is the button that caused the event, which is none for a move.
        QMouseEvent buttonUp(QEvent::MouseMove, window().mapFromGlobal(away), away, Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&window(), &buttonUp);
        const QPoint further = pressedAt + QPoint(60, 60);
        // With the left button held again, this move would drag the window if the drag had only
        // been paused. It must have ended with the move before.
        QMouseEvent held(QEvent::MouseMove, window().mapFromGlobal(further), further, Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window(), &held);
        QCOMPARE(window().pos(), start);
        QTest::mouseRelease(&window(), Qt::LeftButton, {}, window().mapFromGlobal(further));
    }

    void closeButtonLooks() {
        QPushButton& button = fixture().closeButton();
        const QPalette& palette = button.palette();
        const QString highlight = palette.color(QPalette::Light).name();
        const QString shadow = palette.color(QPalette::Dark).name();
        const QPoint topLeft(0, 0);
        const QPoint bottomRight(button.width() - 1, button.height() - 1);

        const QImage rest = closeButtonAsShown();
        QCOMPARE(colourAt(rest, topLeft), body);
        QCOMPARE(colourAt(rest, bottomRight), body);

        hover(button);
        QVERIFY(closeButtonRaised());
        const QImage hovered = closeButtonAsShown();
        QCOMPARE(colourAt(hovered, topLeft), highlight);
        QCOMPARE(colourAt(hovered, bottomRight), shadow);
        // The top-right corner belongs to both the light top edge and the dark right edge; the
        // dark one wins.
        QCOMPARE(colourAt(hovered, QPoint(button.width() - 1, 0)), shadow);

        QTest::mousePress(&button, Qt::LeftButton, {}, button.rect().center());
        const QImage pressed = closeButtonAsShown();
        QCOMPARE(colourAt(pressed, topLeft), shadow);
        QCOMPARE(colourAt(pressed, bottomRight), highlight);
        const QSize icon = platform::qSize(platform::standardIconSize());
        const QPoint iconAt((button.width() - icon.width()) / 2,
                            (button.height() - icon.height()) / 2);
        // While pressed, the icon sits one pixel further right and down: its resting pixels are
        // found at an offset of (1, 1). The next check makes sure that the unshifted area really
        // differs.
        QCOMPARE(pressed.copy(QRect(iconAt + QPoint(1, 1), icon)), rest.copy(QRect(iconAt, icon)));
        QVERIFY(pressed.copy(QRect(iconAt, icon)) != rest.copy(QRect(iconAt, icon)));

        // Released away from the button: no click, and the window stays.
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(-30, 60));
        QVERIFY(window().isVisible());
    }

    void closeButtonShowsNoFocusMark() {
        QPushButton& button = fixture().closeButton();
        const QImage rest = closeButtonAsShown();
        // Styles commonly draw the focus mark only for focus that came by keyboard, hence the Tab
        // reason.
        button.setFocus(Qt::TabFocusReason);
        QVERIFY(button.hasFocus());
        QCOMPARE(closeButtonAsShown(), rest);
    }

    void hoverEnds_data() {
        QTest::addColumn<bool>("byLeaving");
        QTest::newRow("pointer leaves") << true;
        QTest::newRow("button loses the focus") << false;
    }

    void hoverEnds() {
        QFETCH(bool, byLeaving);
        QPushButton& button = fixture().closeButton();
        // The button has the focus in both rows: one row takes it away while the pointer stays,
        // the other moves the pointer away while the focus stays.
        button.setFocus();
        hover(button);
        QVERIFY(closeButtonRaised());
        if (byLeaving)
            QTest::mouseMove(&window(), bodyPoint());
        else
            fixture().dialog().page(0).takeFocus();
        QVERIFY(!closeButtonRaised());
    }

    void noHoverWhenEnteredWithTheButtonHeld() {
        QPushButton& button = fixture().closeButton();
        QTabBar& strip = fixture().tabStrip();
        const QPoint onStrip = strip.mapTo(&window(), strip.tabRect(0).center());
        // Pressed on the native window, so that the event goes through Qt's input handling and
        // QGuiApplication::mouseButtons() reports the button as held.
        QTest::mousePress(window().windowHandle(), Qt::LeftButton, {}, onStrip);
        QVERIFY(QGuiApplication::mouseButtons().testFlag(Qt::LeftButton));
        const QPoint centre = button.rect().center();
        // Sent directly, because while a button is held Qt keeps the pointer with the pressed
        // widget. The three positions are one point in button, window and screen coordinates.
        QEnterEvent enter(centre, button.mapTo(&window(), centre), button.mapToGlobal(centre));
        QApplication::sendEvent(&button, &enter);
        QVERIFY(!closeButtonRaised());
        // The held buttons are state of the whole application, so the press must be undone before
        // the next test.
        QTest::mouseRelease(window().windowHandle(), Qt::LeftButton, {}, onStrip);
    }

    void closeButtonTooltipAndCursor() {
        QPushButton& button = fixture().closeButton();
        QCOMPARE(button.cursor().shape(), Qt::ArrowCursor);
        hover(button);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QString("Close"));
    }
};

QTEST_MAIN(MainWindowFrameTest)
#include "tst_MainWindowFrame.moc"
