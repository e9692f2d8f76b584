/*
 * Checks the triangle page on its own, without the main window: two of field of view, target
 * distance and size are given, and Calculate or Enter writes the third. Item 0 of a box, "Result",
 * marks the one to solve for. Each test starts with a new page, changes boxes through the
 * simulated user actions and reads back their texts, their selections and the messages shown.
 */
#include <QTest>
#include <memory>

#include "PageFixture.h"
#include "UserActions.h"
#include "pages/TriAngle.h"
#include "pages/model/LeadingNumber.h"

class CoveragePageTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<PageFixture<TriAngle>> m_fixture;

    platform::ComboBoxWidget& box(const char* name) { return m_fixture->box(name); }
    // One pair of selection and text for each box, in the order field of view, distance, size.
    // Comparing two such lists shows that nothing changed.
    QList<std::pair<int, QString>> allBoxes() {
        return m_fixture->state({"fovBox", "targetDistanceBox", "maxSizeBox"});
    }

private Q_SLOTS:
    void init() {
        m_fixture = std::make_unique<PageFixture<TriAngle>>();
        // Qt Test skips the test function when a check in init fails, so no test runs on a page
        // that is not ready.
        QVERIFY(m_fixture->ready());
    }

    void cleanup() { m_fixture.reset(); }

    void startState() {
        QCOMPARE(allBoxes(), (QList<std::pair<int, QString>>{{1, "16"}, {1, "1"}, {0, "Result"}}));
    }

    void solves_data() {
        // An entry "box#n" chooses item n and "box=text" types the text; boxes not named keep
        // their start items. The results fit size = 2 * distance * tan(FOV / 2): 16 degrees at 1 m
        // give 2 * tan(8°) = 0.28, and 2 m at 10 m give 2 * atan(0.1) = 11.42 degrees. Text
        // without a number counts as 0.
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("solvedBox");
        QTest::addColumn<QString>("result");
        QTest::newRow("max size at start") << QStringList{} << "maxSizeBox"
                                           << "0.28";
        QTest::newRow("FOV for 2 m at 10 m")
            << QStringList{"fovBox#0", "targetDistanceBox#3", "maxSizeBox#2"} << "fovBox"
            << "11.42";
        QTest::newRow("distance for 2 m in 12 degrees")
            << QStringList{"targetDistanceBox#0", "fovBox#2", "maxSizeBox#2"} << "targetDistanceBox"
            << "9.51";
        QTest::newRow("all presets overwrite the max size")
            << QStringList{"fovBox#2", "targetDistanceBox#3", "maxSizeBox#3"} << "maxSizeBox"
            << "2.10";
        QTest::newRow("FOV for 2 m at 1 m") << QStringList{"fovBox#0", "maxSizeBox#2"} << "fovBox"
                                            << "90.00";
        QTest::newRow("negative FOV") << QStringList{"fovBox=-16"} << "maxSizeBox"
                                      << "-0.28";
        QTest::newRow("FOV without a number") << QStringList{"fovBox=wide"} << "maxSizeBox"
                                              << "0.00";
        QTest::newRow("FOV at zero distance")
            << QStringList{"fovBox#0", "targetDistanceBox=0", "maxSizeBox#2"} << "fovBox"
            << "180.00";
        QTest::newRow("distance in a zero FOV")
            << QStringList{"fovBox=0", "targetDistanceBox#0", "maxSizeBox#2"} << "targetDistanceBox"
            << "inf";
    }

    void solves() {
        QFETCH(QStringList, entries);
        QFETCH(QString, solvedBox);
        QFETCH(QString, result);
        user::enterAll(*m_fixture, entries);
        // The key goes to the FOV box in every row, whichever box is solved: Enter in a box
        // calculates as the button does.
        user::pressKey(box("fovBox"), Qt::Key_Return);
        QCOMPARE(box(qPrintable(solvedBox)).text(), result);
        // The result is written as text and not chosen from the list, so no item is selected
        // afterwards.
        QCOMPARE(box(qPrintable(solvedBox)).selection(), -1);
        QVERIFY(m_fixture->messages().texts().isEmpty());
    }

    void straightAngleIsFiniteSincePiIsRounded() {
        user::enterAll(*m_fixture, {"fovBox=180"});
        user::click(m_fixture->button("calculateButton"));
        const double maxSize = model::leadingNumber(box("maxSizeBox").text().toStdString());
        // The tangent of an exact right angle has no finite value. At the start distance of 1, a
        // size between 7.4e7 and 7.5e7 means that the half angle stays about 2.7e-8 radians short
        // of it.
        QVERIFY2(maxSize > 7.4e7 && maxSize < 7.5e7, qPrintable(box("maxSizeBox").text()));
        QVERIFY(m_fixture->messages().texts().isEmpty());
    }

    // After the first run the size box holds a number and no longer "Result", yet the second run
    // must still solve for it.
    void secondCalculateGivesTheSameSize() {
        user::click(m_fixture->button("calculateButton"));
        user::click(m_fixture->button("calculateButton"));
        QCOMPARE(box("maxSizeBox").text(), QString("0.28"));
    }

    void onlyOneResultChangesNothing() {
        // With both the FOV and the distance at "Result" there are two unknowns, so the page must
        // refuse and leave its boxes as they were.
        user::enterAll(*m_fixture, {"fovBox#0", "targetDistanceBox#0", "maxSizeBox#2"});
        const auto before = allBoxes();
        user::pressKey(box("maxSizeBox"), Qt::Key_Enter);
        QCOMPARE(m_fixture->messages().texts(), QStringList{"Only one result！"});
        QCOMPARE(allBoxes(), before);
    }

    void escapeDoesNothing() {
        const auto before = allBoxes();
        for (const char* name : {"fovBox", "targetDistanceBox", "maxSizeBox", "calculateButton"})
            user::pressKey(m_fixture->widget(name), Qt::Key_Escape);
        QCOMPARE(allBoxes(), before);
        QVERIFY(m_fixture->pageWidget().isVisible());
    }
};

QTEST_MAIN(CoveragePageTest)
#include "tst_TriAngle.moc"
