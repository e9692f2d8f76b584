/*
 * Runs the main window as a user would see it and checks its tabs, pages, focus, look and ways of
 * closing. Before a test function, or one data row of it, a new fixture with its own window is
 * made, so no test sees what another typed. Tests either show the window and click through it, or
 * hand a callback to the fixture's modal run and check afterwards what the callback recorded.
 * Snapshots as plain strings let a comparison report the differing text when a check fails.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "MainWindowFixture.h"
#include "UserActions.h"
#include "platform/qt/ComboBoxWidget.h"
#include "platform/qt/Icons.h"

namespace {

// Everything a page shows that the user can change: its boxes and its own fields.
QStringList contentsOf(const QWidget& page) {
    // A box gives a line such as "focalLengthBox #-1 77": its name, its selection and its text.
    // Selection and text are both kept, since typed text can equal an item's text without that
    // item being chosen.
    QStringList contents;
    for (const auto* box : page.findChildren<platform::ComboBoxWidget*>())
        contents
            << QString("%1 #%2 %3").arg(box->objectName()).arg(box->selection()).arg(box->text());
    for (const auto* field : page.findChildren<QLineEdit*>()) {
        // An editable combo box is the parent of its own QLineEdit. The loop above has already
        // recorded that text with the box, so such a field is left out here.
        if (!qobject_cast<QComboBox*>(field->parentWidget()))
            contents << QString("%1 %2").arg(field->objectName(), field->text());
    }
    return contents;
}

// Climbs the parent chain, starting with the widget itself, so a widget counts as within itself. A
// null widget, as when nothing has the focus, gives false.
bool isWithin(const QWidget* widget, const QWidget* ancestor) {
    for (; widget; widget = widget->parentWidget()) {
        if (widget == ancestor)
            return true;
    }
    return false;
}

} // namespace

// Q_OBJECT stands in a source file here, so the generated tst_MainWindow.moc has to be included at
// the end. The test runner finds the private slots by it, and pairs a slot X with the rows from
// X_data.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // Filled by init and emptied by cleanup, which Qt Test calls around each test function and
    // each data row.
    std::unique_ptr<MainWindowFixture> m_fixture;

    // Valid only between init and cleanup; outside of them the pointer is null.
    MainWindowFixture& fixture() { return *m_fixture; }

    // Which pages are shown, e.g. "0100" for the second one alone.
    QString shownPages() {
        // isVisible also asks for visible ancestors, so a closed window gives "0000" whatever tab
        // is selected.
        QString shown;
        for (const QWidget* page : fixture().pages())
            shown += page->isVisible() ? QLatin1Char('1') : QLatin1Char('0');
        return shown;
    }

private Q_SLOTS:
    void init() { m_fixture = std::make_unique<MainWindowFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void startState() {
        QVERIFY(fixture().show());
        QTabBar& strip = fixture().tabStrip();
        QStringList tabs;
        for (int i = 0; i < strip.count(); ++i)
            tabs << strip.tabText(i);
        QCOMPARE(tabs, QStringList({"Distance", "IFOV and FOV", "Triangular Theorem", "About"}));
        QCOMPARE(fixture().tabControl().currentIndex(), 0);
        QCOMPARE(shownPages(), QString("1000"));
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("calculateButton"));
        // The name alone does not tell the page, as the triangle page has a calculateButton too.
        // This ties the focused one to the first page.
        QVERIFY(isWithin(QApplication::focusWidget(), &fixture().page(0)));
        for (QWidget* page : fixture().pages()) {
            QCOMPARE(page->parentWidget(), &fixture().tabControl());
            QVERIFY(!page->findChildren<QLabel*>().isEmpty());
            // Initialised: every box holds its items and shows its start item.
            for (const auto* box : page->findChildren<platform::ComboBoxWidget*>()) {
                // A selection of -1 would mean that no item is chosen, so a box filled but left
                // without a start item fails too.
                QVERIFY2(box->count() > 1 && box->selection() >= 0, qPrintable(box->objectName()));
            }
        }
    }

    void windowHasNoFrameNoCaptionAndTheAppIcon() {
        QWidget& window = fixture().window();
        QVERIFY(window.isWindow());
        QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(window.windowType(), Qt::Window);
        QVERIFY(window.windowTitle().isEmpty());
        QVERIFY(!window.windowIcon().isNull());
        // QIcon has no equality operator, so both icons are rendered at 32 pixels and the images
        // compared.
        QCOMPARE(window.windowIcon().pixmap(32).toImage(),
                 platform::loadIcon("app").pixmap(32).toImage());
    }

    void pagesFillThePageAreaUncut_data() {
        QTest::addColumn<int>("tab");
        QTest::newRow("Distance") << 0;
        QTest::newRow("IFOV and FOV") << 1;
        QTest::newRow("Triangular Theorem") << 2;
        QTest::newRow("About") << 3;
    }

    void pagesFillThePageAreaUncut() {
        QFETCH(int, tab);
        QVERIFY(fixture().show());
        fixture().clickTab(tab);
        platform::TabControlWidget& tabControl = fixture().tabControl();
        const QRect firstTab = tabControl.itemRect(0);
        const int left = firstTab.left();
        // QRect::bottom() is the last row inside the rectangle, so one is added to get the edge
        // below the tab.
        const int bottom = firstTab.bottom() + 1;
        // The area starts one pixel left of the first tab and one below the strip, and leaves 3
        // pixels free at the right and 2 at the bottom. With a first tab at (2, 2), 20 high, in a
        // control of 400 by 300, left is 2 and bottom 22: the area is at (1, 23), 396 by 275.
        const QRect pageArea(left - 1, bottom + 1, tabControl.width() - left - 2,
                             tabControl.height() - bottom - 3);
        QWidget& page = fixture().page(tab);
        QCOMPARE(page.geometry(), pageArea);
        QVERIFY(tabControl.rect().contains(page.geometry()));
        // Only direct children are compared, since a widget's geometry is in its parent's
        // coordinates and deeper ones would need mapping first.
        for (const QWidget* control : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Hidden controls cut nothing off, so their geometry does not matter.
            if (control->isVisible())
                QVERIFY2(page.rect().contains(control->geometry()),
                         qPrintable(control->objectName()));
        }
    }

    void switchingAwayAndBackKeepsWhatAPageShows_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("box");
        QTest::newRow("Distance") << 0 << "focalLengthBox";
        QTest::newRow("IFOV and FOV") << 1 << "pixelPitchBox";
        QTest::newRow("Triangular Theorem") << 2 << "targetDistanceBox";
    }

    void switchingAwayAndBackKeepsWhatAPageShows() {
        QFETCH(int, tab);
        QFETCH(QString, box);
        QVERIFY(fixture().show());
        fixture().clickTab(tab);
        QWidget& page = fixture().page(tab);
        auto& typedInto = *page.findChild<platform::ComboBoxWidget*>(box);
        user::typeOver(typedInto, "77");
        // Return comes before the snapshot, so whatever the page writes in answer to it is already
        // part of `before`.
        user::pressKey(typedInto, Qt::Key_Return);
        const QStringList before = contentsOf(page);
        // Shows that the typing arrived: "#-1" says that no list item is chosen any more. Without
        // this check, a page that ignored the input would pass the comparisons below.
        QVERIFY(before.join('\n').contains(box + " #-1 77"));

        // Visits the other pages one at a time and comes back after each, so a loss is noticed on
        // the switch that caused it. For tab 1 the path is 0, 1, 2, 1, 3, 1.
        for (int other = 0; other < CVelkCalcDlg::pageCount; ++other) {
            if (other == tab)
                continue;
            fixture().clickTab(other);
            QVERIFY(!page.isVisible());
            fixture().clickTab(tab);
            QVERIFY(page.isVisible());
            QCOMPARE(contentsOf(page), before);
        }
        QVERIFY(fixture().messages().texts().isEmpty());
    }

    void focusGoesToTheNewPage_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("focused");
        QTest::newRow("Distance") << 0 << "calculateButton";
        QTest::newRow("IFOV and FOV") << 1 << "pixelPitchBox";
        QTest::newRow("Triangular Theorem") << 2 << "fovBox";
        QTest::newRow("About, the page itself") << 3 << "";
    }

    void focusGoesToTheNewPage() {
        QFETCH(int, tab);
        QFETCH(QString, focused);
        QVERIFY(fixture().show());
        // The first page is selected at the start, and a click on the selected tab changes
        // nothing. The Distance row therefore goes by way of tab 1 to make a real switch; the
        // other rows come from tab 0.
        fixture().clickTab(tab == 0 ? 1 : 0);
        fixture().clickTab(tab);
        QWidget& page = fixture().page(tab);
        QVERIFY(page.isVisible());
        if (focused.isEmpty())
            QCOMPARE(QApplication::focusWidget(), &page);
        else
            QCOMPARE(QApplication::focusWidget(), page.findChild<QWidget*>(focused));
    }

    void clickingTheSelectedTabChangesNothing() {
        QVERIFY(fixture().show());
        QWidget& page = fixture().page(0);
        // Gives the page contents that differ from its start state, so setting it up anew would
        // show in the comparison.
        user::typeOver(*page.findChild<platform::ComboBoxWidget*>("pixelsBox"), "9");
        const QStringList before = contentsOf(page);
        // The spies start after the window is shown, so they count only what the click below
        // causes.
        QSignalSpy leaving(&fixture().tabControl(), &platform::TabControlWidget::selectionChanging);
        QSignalSpy arriving(&fixture().tabControl(), &platform::TabControlWidget::selectionChanged);
        fixture().clickTab(0);
        QCOMPARE(leaving.count(), 0);
        QCOMPARE(arriving.count(), 0);
        QCOMPARE(fixture().tabControl().currentIndex(), 0);
        QCOMPARE(shownPages(), QString("1000"));
        QCOMPARE(contentsOf(page), before);
    }

    void enterAndEscapeCloseNothing_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("tab");
        QTest::newRow("tab strip") << "tabStrip" << 0;
        QTest::newRow("close button") << "closeButton" << 0;
        QTest::newRow("Distance page") << "" << 0;
        QTest::newRow("IFOV and FOV page") << "" << 1;
        QTest::newRow("Triangular Theorem page") << "" << 2;
        QTest::newRow("About page") << "" << 3;
    }

    void enterAndEscapeCloseNothing() {
        QFETCH(QString, where);
        QFETCH(int, tab);
        // The callback only records, and the checks follow the modal run: a failing QCOMPARE
        // returns from the function it stands in, which inside the lambda would end just the
        // lambda.
        QStringList seen;
        const int result = fixture().runModal([&] {
            fixture().clickTab(tab);
            // An empty name takes the control to which the page itself gave the focus when its tab
            // was clicked.
            QWidget* target = where.isEmpty() ? QApplication::focusWidget()
                                              : fixture().window().findChild<QWidget*>(where);
            target->setFocus();
            // Qt::Key_Return is the main key and Qt::Key_Enter the one on the keypad, so both are
            // tried. The state is noted after each key, which tells the key that changed
            // something.
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
                QTest::keyClick(target, key);
                seen << QString("%1 %2 %3")
                            .arg(fixture().window().isVisible())
                            .arg(fixture().tabControl().currentIndex())
                            .arg(shownPages());
            }
        });
        // For tab 2, replacing one character at position 2 gives "0010" and the whole string is "1
        // 2 0010": window visible, tab 2 current, third page alone shown.
        const QString expected =
            QString("1 %1 %2").arg(tab).arg(QString("0000").replace(tab, 1, '1'));
        QCOMPARE(seen, QStringList({expected, expected, expected}));
        QCOMPARE(result, int(platform::Dialog::Cancel));
        QVERIFY(fixture().messages().texts().isEmpty());
    }

    void cancelEndsTheModalRun_data() {
        QTest::addColumn<bool>("byCloseButton");
        QTest::newRow("close request to the window") << false;
        QTest::newRow("close button clicked") << true;
    }

    void cancelEndsTheModalRun() {
        QFETCH(bool, byCloseButton);
        bool buttonFocusedByPress = false;
        bool closedAtOnce = false;
        const int result = fixture().runModal([&] {
            if (byCloseButton) {
                QPushButton& button = fixture().closeButton();
                // Press and release are sent apart because the focus must be read in between: the
                // release completes the click, and that closes the window.
                QTest::mousePress(&button, Qt::LeftButton);
                buttonFocusedByPress = button.hasFocus();
                QTest::mouseRelease(&button, Qt::LeftButton);
            } else {
                fixture().window().close();
            }
            // Read inside the callback, so it tells whether the window was gone before the modal
            // run returned.
            closedAtOnce = !fixture().window().isVisible();
        });
        QCOMPARE(result, int(platform::Dialog::Cancel));
        QVERIFY(closedAtOnce);
        // In the row without the button the flag keeps its initial false, so one comparison serves
        // both rows.
        QCOMPARE(buttonFocusedByPress, byCloseButton);
    }

    void firstShownCentredOnThePrimaryScreen() {
        QRect shownAt;
        // The position is taken during the modal run, while the window is on the screen.
        fixture().runModal([&] { shownAt = fixture().window().geometry(); });
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // Measured from the corner of the available area, which need not be (0, 0) where a panel
        // takes up an edge. A window of 400 by 300 in an area of 1920 by 1040 must be offset by
        // (760, 370).
        QCOMPARE(
            shownAt.topLeft() - area.topLeft(),
            QPoint((area.width() - shownAt.width()) / 2, (area.height() - shownAt.height()) / 2));
    }

    void aboutPageShowsIconProductAndNotice() {
        QVERIFY(fixture().show());
        fixture().clickTab(3);
        QWidget& page = fixture().page(3);
        const auto* icon = page.findChild<QLabel*>("appIcon");
        QCOMPARE(icon->pixmap().toImage(), platform::loadIcon("app").pixmap(32).toImage());
        QCOMPARE(page.findChild<QLabel*>("productLine")->text(), QString("VelkCalc v1.7 en"));
        const auto* notice = page.findChild<QLabel*>("makerNotice");
        QVERIFY(!notice->text().isEmpty());
        QVERIFY(!notice->text().contains('\n'));
        for (const auto* label : page.findChildren<QLabel*>())
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
        // The page is rendered to an image because its background is judged by what is painted.
        // The sampled points lie one pixel inside two opposite corners.
        const QImage shown = page.grab().toImage();
        for (const QPoint corner : {QPoint(1, 1), QPoint(shown.width() - 2, shown.height() - 2)})
            QCOMPARE(shown.pixelColor(corner), QColor(Qt::white));
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_MainWindow.moc"
