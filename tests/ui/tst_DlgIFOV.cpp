/*
 * Tests the IFOV page through its widgets, on a fresh page for each test and each data row.
 * Calculating first fills both IFOV boxes with the same rounded value and then uses that rounded
 * value to solve for the box at "Result", or for the field of view if there is none. The constant
 * 17.45 links the quantities: IFOV = pixel pitch / focal length, and field of view = IFOV * pixels
 * / 17.45. Many expected numbers are right only because of the rounding in between.
 */
#include <QAbstractItemView>
#include <QTest>
#include <memory>

#include "PageFixture.h"
#include "UserActions.h"
#include "pages/DlgIFOV.h"

class IfovPageTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<PageFixture<DlgIFOV>> m_fixture;

    platform::ComboBoxWidget& box(const char* name) { return m_fixture->box(name); }

    QList<std::pair<int, QString>> allBoxes() {
        return m_fixture->state({"pixelPitchBox", "focalLengthBox", "firstIfovBox", "secondIfovBox",
                                 "pixelsBox", "fovBox"});
    }

    // A failed QCOMPARE in here returns only from this helper, so the calling test is marked as
    // failed but runs on.
    void expectIfov(const QString& ifov) {
        QCOMPARE(box("firstIfovBox").text(), ifov);
        QCOMPARE(box("secondIfovBox").text(), ifov);
        QCOMPARE(box("firstIfovBox").selection(), -1);
        QCOMPARE(box("secondIfovBox").selection(), -1);
    }

private Q_SLOTS:
    void init() {
        m_fixture = std::make_unique<PageFixture<DlgIFOV>>();
        QVERIFY(m_fixture->ready());
    }

    void cleanup() { m_fixture.reset(); }

    // The start values agree with each other: 35 / 40 = 0.875. Only the field of view is open.
    void startState() {
        QCOMPARE(allBoxes(),
                 (QList<std::pair<int, QString>>{
                     {3, "35"}, {5, "40"}, {2, "0.875"}, {2, "0.875"}, {2, "320"}, {0, "Result"}}));
        QCOMPARE(m_fixture->field("constantField").text(), QString("17.45"));
        QVERIFY(!box("firstIfovBox").isEnabled());
        QVERIFY(!box("secondIfovBox").isEnabled());
    }

    // An entry such as "fovBox#1" chooses an item by index, and "fovBox=1" enters a text.
    void solves_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("solvedBox");
        QTest::addColumn<QString>("ifov");
        QTest::addColumn<QString>("result");
        QTest::newRow("FOV at start") << QStringList{} << "fovBox"
                                      << "0.875"
                                      << "16.0";
        // Without a pixel pitch or focal length the IFOV comes from the field of view and has one
        // decimal: 16 * 17.45 / 320 = 0.8725 becomes 0.9. The pitch is then 0.9 * 40 = 36.000,
        // where the unrounded value would give 34.900.
        QTest::newRow("pixel pitch from FOV 16")
            << QStringList{"fovBox#1", "pixelPitchBox#0"} << "pixelPitchBox"
            << "0.9"
            << "36.000";
        QTest::newRow("focal length from FOV 16")
            << QStringList{"fovBox#1", "focalLengthBox#0"} << "focalLengthBox"
            << "0.9"
            << "38.889";
        // Pitch and focal length are both given here, so the IFOV is 35 / 40 with three decimals,
        // and the pixels are 16 * 17.45 / 0.875 = 319.1.
        QTest::newRow("pixels from FOV 16") << QStringList{"fovBox#1", "pixelsBox#0"} << "pixelsBox"
                                            << "0.875"
                                            << "319.1";
        QTest::newRow("focal length from FOV 12 on 640 pixels")
            << QStringList{"fovBox#2", "pixelsBox#5", "focalLengthBox#0"} << "focalLengthBox"
            << "0.3"
            << "116.667";
        // 1 * 17.45 / 640 = 0.027 rounds to 0.0, so the pitch becomes 0 and, in the next row, the
        // focal length 35 / 0 becomes "inf".
        QTest::newRow("IFOV rounds to 0.0")
            << QStringList{"fovBox=1", "pixelsBox#5", "pixelPitchBox#0"} << "pixelPitchBox"
            << "0.0"
            << "0.000";
        QTest::newRow("division by an IFOV of 0.0")
            << QStringList{"fovBox=1", "pixelsBox#5", "focalLengthBox#0"} << "focalLengthBox"
            << "0.0"
            << "inf";
        // 5 / 80 = 0.0625 is shown as 0.063, and 0.063 * 320 / 17.45 gives 1.2. The unrounded
        // value would give 1.1, so this row tells the two apart.
        QTest::newRow("FOV from the rounded IFOV 0.063")
            << QStringList{"pixelPitchBox=5", "focalLengthBox=80", "fovBox#0"} << "fovBox"
            << "0.063"
            << "1.2";
        QTest::newRow("zero focal length") << QStringList{"focalLengthBox=0"} << "fovBox"
                                           << "inf"
                                           << "0.0";
    }

    void solves() {
        QFETCH(QStringList, entries);
        QFETCH(QString, solvedBox);
        QFETCH(QString, ifov);
        QFETCH(QString, result);
        user::enterAll(*m_fixture, entries);
        user::click(m_fixture->button("calculateButton"));
        expectIfov(ifov);
        QCOMPARE(box(qPrintable(solvedBox)).text(), result);
        QCOMPARE(box(qPrintable(solvedBox)).selection(), -1);
        QVERIFY(m_fixture->messages().texts().isEmpty());
    }

    // The first Enter solves for the pixels and leaves no box at "Result". The second therefore
    // solves for the field of view, this time from the rounded 319.1, which still gives 16.0.
    void secondCalculateSolvesTheFovAgain() {
        user::enterAll(*m_fixture, {"fovBox#1", "pixelsBox#0"});
        user::pressKey(box("fovBox"), Qt::Key_Return);
        QCOMPARE(box("pixelsBox").text(), QString("319.1"));
        user::pressKey(box("pixelsBox"), Qt::Key_Return);
        expectIfov("0.875");
        QCOMPARE(box("fovBox").text(), QString("16.0"));
        QCOMPARE(box("pixelsBox").text(), QString("319.1"));
    }

    void enterFromEveryControlEscapeFromNone() {
        for (const char* name : {"pixelPitchBox", "focalLengthBox", "pixelsBox", "fovBox",
                                 "constantField", "calculateButton"}) {
            // Each control needs its own page, because after one calculation the field of view no
            // longer reads "Result" and the Escape check would fail. The reset comes first so that
            // the old page is gone before the new one is built.
            m_fixture.reset();
            m_fixture = std::make_unique<PageFixture<DlgIFOV>>();
            QVERIFY(m_fixture->ready());
            QWidget& focused = m_fixture->widget(name);
            focused.setFocus();
            user::pressKey(focused, Qt::Key_Escape);
            QCOMPARE(box("fovBox").text(), QString("Result"));
            user::pressKey(focused, Qt::Key_Enter);
            QVERIFY2(box("fovBox").text() == "16.0", name);
        }
    }

    // The field of view starts at "Result", so the pixel pitch becomes the second unknown.
    void onlyOneResultChangesNothing() {
        user::chooseItem(box("pixelPitchBox"), 0);
        const auto before = allBoxes();
        user::click(m_fixture->button("calculateButton"));
        QCOMPARE(m_fixture->messages().texts(), QStringList{"Only one result！"});
        QCOMPARE(m_fixture->messages().messages().front().caption, QString("Attention"));
        QCOMPARE(allBoxes(), before);
        QCOMPARE(m_fixture->field("constantField").text(), QString("17.45"));
    }

    // Mouse, digits and arrow keys are tried separately, since each could change a combo box in
    // its own way. The constant must withstand both typing and deleting.
    void userCannotChangeIfovBoxesOrConstant() {
        for (const char* name : {"firstIfovBox", "secondIfovBox"}) {
            platform::ComboBoxWidget& ifov = box(name);
            user::click(ifov);
            QVERIFY(!ifov.view()->isVisible());
            QTest::keyClicks(&ifov, "9");
            QTest::keyClick(&ifov, Qt::Key_Down);
            QCOMPARE(ifov.text(), QString("0.875"));
            QCOMPARE(ifov.selection(), 2);
        }
        QLineEdit& constant = m_fixture->field("constantField");
        user::typeOver(constant, "3.14");
        QTest::keyClick(&constant, Qt::Key_Backspace);
        QCOMPARE(constant.text(), QString("17.45"));
    }

    // The disabled IFOV boxes are left out of the chain, while the constant can still take the
    // focus. The check after the loop confirms that the last Tab leads back to the first control.
    void tabOrderPassesOverTheIfovBoxes() {
        const QStringList expected{"pixelPitchBox", "focalLengthBox",  "pixelsBox",
                                   "fovBox",        "calculateButton", "constantField"};
        QStringList visited;
        for (int i = 0; i < expected.size(); ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, expected);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("pixelPitchBox"));
    }
};

QTEST_MAIN(IfovPageTest)
#include "tst_DlgIFOV.moc"
