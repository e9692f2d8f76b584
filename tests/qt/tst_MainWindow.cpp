/*
 * Drives a newly built main window with simulated clicks and reads back widget state, signal
 * counts and grabbed pixels. init() gives each test its own fixture, not yet shown, and cleanup()
 * destroys it, so no focus or tab selection carries over. Tests that need focus, clicks or a grab
 * call show() first, which waits until the window is active.
 */
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "MainWindowFixture.h"
#include "platform/qt/Icons.h"

// What the main window shows through Qt alone: its window flags, icons and pixels, and the tab
// control's notifications. Its behaviour is in the binding-independent cases under behaviour/.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindowFixture> m_fixture;

    MainWindowFixture& fixture() { return *m_fixture; }

private Q_SLOTS:
    void init() { m_fixture = std::make_unique<MainWindowFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void windowHasNoFrameNoCaptionAndTheAppIcon() {
        QWidget& window = fixture().window();
        QVERIFY(window.isWindow());
        QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(window.windowType(), Qt::Window);
        QVERIFY(window.windowTitle().isEmpty());
        QVERIFY(!window.windowIcon().isNull());
        // QIcon has no comparison operator, so the two icons are compared by their pixels at one
        // size.
        QCOMPARE(window.windowIcon().pixmap(32).toImage(),
                 platform::loadIcon("app").pixmap(32).toImage());
    }

    void clickingTheSelectedTabSendsNoNotification() {
        QVERIFY(fixture().show());
        // A spy counts from its construction on, so both are made after show() and see only what
        // the click sends.
        QSignalSpy leaving(&fixture().tabControl(), &platform::TabControlWidget::selectionChanging);
        QSignalSpy arriving(&fixture().tabControl(), &platform::TabControlWidget::selectionChanged);
        fixture().clickTab(0);
        QCOMPARE(leaving.count(), 0);
        QCOMPARE(arriving.count(), 0);
    }

    void closeButtonTakesTheFocusWhenPressed() {
        QVERIFY(fixture().show());
        QPushButton& button = fixture().closeButton();
        // Without a position QTest presses the centre of the widget.
        QTest::mousePress(&button, Qt::LeftButton);
        QVERIFY(button.hasFocus());
        // Released away from the button: no click.
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(-30, 60));
        QVERIFY(fixture().window().isVisible());
    }

    void aboutPageShowsIconProductAndNotice() {
        QVERIFY(fixture().show());
        // Pages count from 0, so with four pages this is tab 3.
        const int aboutTab = app::MainWindow::pageCount - 1;
        fixture().clickTab(aboutTab);
        QWidget& page = fixture().page(aboutTab);
        const auto* icon = page.findChild<QLabel*>("appIcon");
        QCOMPARE(icon->pixmap().toImage(), platform::loadIcon("app").pixmap(32).toImage());
        QCOMPARE(page.findChild<QLabel*>("productLine")->text(), QString("VelkCalc v1.7 en"));
        const auto* notice = page.findChild<QLabel*>("makerNotice");
        QVERIFY(!notice->text().isEmpty());
        QVERIFY(!notice->text().contains('\n'));
        for (const auto* label : page.findChildren<QLabel*>())
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
        // grab() draws the page together with its child widgets. The corners are probed one pixel
        // in: at width 200, x is 1 and 198.
        const QImage shown = page.grab().toImage();
        for (const QPoint corner : {QPoint(1, 1), QPoint(shown.width() - 2, shown.height() - 2)})
            QCOMPARE(shown.pixelColor(corner), QColor(Qt::white));
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_MainWindow.moc"
