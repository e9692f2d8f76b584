/*
 * Tests the distance page by using its widgets as a user would: start values, calculating, refused
 * and odd input, labels and tab order. Every test begins on a fresh page, built in init and
 * destroyed in cleanup, on which the distance box stands at "Result". Calculating solves for the
 * box at "Result", or for the distance if there is none, and leaves the answer as plain text with
 * selection -1. The expected numbers follow from distance = focal length * feature size / (pixel
 * pitch * pixels), at the start 40 * 1.65 / (35 * 6) = 0.314.
 */
#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "PageFixture.h"
#include "UserActions.h"
#include "pages/DlgDistance.h"

namespace {

// Both parts are needed, because a box can show the text of an item without having that item
// selected.
struct Expected {
    int selection;
    QString text;
};

} // namespace

class DistancePageTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<PageFixture<DlgDistance>> m_fixture;

    platform::ComboBoxWidget& box(const char* name) { return m_fixture->box(name); }
    QLineEdit& field(const char* name) { return m_fixture->field(name); }
    QPushButton& button(const char* name) { return m_fixture->button(name); }
    QWidget& widget(const char* name) { return m_fixture->widget(name); }
    QWidget* page() { return &m_fixture->pageWidget(); }

    // Selection and text of the five boxes in a fixed order, for comparing before and after. The
    // length and width fields are not part of it, so tests that care about them check them
    // separately.
    QList<std::pair<int, QString>> allBoxes() {
        return m_fixture->state(
            {"focalLengthBox", "featureSizeBox", "pixelPitchBox", "pixelsBox", "distanceBox"});
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and before each row of a data-driven one, so no
    // row sees what an earlier one entered. If the check fails, the test function itself is not
    // run.
    void init() {
        m_fixture = std::make_unique<PageFixture<DlgDistance>>();
        QVERIFY(m_fixture->ready());
    }

    void cleanup() { m_fixture.reset(); }

    // The selections are item indexes with "Result" as item 0, so in the focal length list below
    // "40" is item 5.
    void startState() {
        const QList<std::pair<const char*, Expected>> expected{
            {"focalLengthBox", {5, "40"}},  {"featureSizeBox", {1, "1.65Human"}},
            {"pixelPitchBox", {3, "35"}},   {"pixelsBox", {6, "6"}},
            {"distanceBox", {0, "Result"}},
        };
        for (const auto& [name, state] : expected) {
            QCOMPARE(box(name).selection(), state.selection);
            QCOMPARE(box(name).text(), state.text);
        }
        QStringList focalItems;
        for (int i = 0; i < box("focalLengthBox").count(); ++i)
            focalItems << box("focalLengthBox").itemText(i);
        QCOMPARE(focalItems,
                 QStringList({"Result", "15", "18", "20", "37", "40", "75", "100", "150"}));
        QCOMPARE(field("lengthField").text(), QString("1.65"));
        QCOMPARE(field("widthField").text(), QString("1.65"));
    }

    // The focal length box serves as the reference, so its own weight and height are checked
    // first. The second list matters as much as the first: a font set on the whole page would pass
    // the first loop and fail there.
    void pageFontOnExactlyTheListedControls() {
        const QFont pageFont = box("focalLengthBox").font();
        QCOMPARE(pageFont.weight(), QFont::Bold);
        QCOMPARE(QFontMetrics(pageFont).height(), 21);
        for (const char* name :
             {"featureSizeBox", "pixelPitchBox", "pixelsBox", "distanceBox", "numeratorTimesSign",
              "denominatorTimesSign", "equalsSign", "fractionBar", "calculateButton"})
            QVERIFY2(widget(name).font() == pageFont, name);
        for (const char* name : {"lengthField", "widthField", "getFeatureSizeButton",
                                 "focalLengthCaption", "pixelsHint", "distanceUnit"})
            QVERIFY2(widget(name).font() != pageFont, name);
    }

    // One row for the click and nine for Enter, one for each control that takes the focus. The row
    // named after getFeatureSizeButton checks that Enter calculates even while another button has
    // the focus.
    void calculateFromEveryKindOfControl_data() {
        QTest::addColumn<QString>("focusName");
        QTest::addColumn<bool>("byButton");
        QTest::newRow("Calculate button clicked") << "calculateButton" << true;
        for (const char* name :
             {"focalLengthBox", "featureSizeBox", "pixelPitchBox", "pixelsBox", "distanceBox",
              "lengthField", "widthField", "getFeatureSizeButton", "calculateButton"})
            QTest::newRow(qPrintable(QString("Enter in %1").arg(name))) << QString(name) << false;
    }

    void calculateFromEveryKindOfControl() {
        QFETCH(QString, focusName);
        QFETCH(bool, byButton);
        MessageWatcher& messages = m_fixture->messages();
        QWidget& target = widget(qPrintable(focusName));
        if (byButton) {
            user::click(target);
        } else {
            target.setFocus();
            user::pressKey(target, Qt::Key_Return);
        }
        QCOMPARE(box("distanceBox").text(), QString("0.314"));
        QCOMPARE(box("distanceBox").selection(), -1);
        // Had Enter pressed the focused getFeatureSizeButton, this box would now read "1.650". It
        // also shows that calculating leaves a given text as it was, although only its leading
        // number counts.
        QCOMPARE(box("featureSizeBox").text(), QString("1.65Human"));
        QVERIFY(messages.texts().isEmpty());
        QVERIFY(page()->isVisible());

        // No box is at "Result" any more after the first calculation, so the second one solves for
        // the distance again and must reach the same value.
        user::click(button("calculateButton"));
        QCOMPARE(box("distanceBox").text(), QString("0.314"));
    }

    // The rows follow from a distance of 1 and the other start values: feature size 35 * 6 / 40 =
    // 5.250, focal length 35 * 6 / 1.65 = 127.3, pixel pitch 40 * 1.65 / 6 = 11.0 and pixels 40 *
    // 1.65 / 35 = 1.9. The number of decimals differs from box to box.
    void solvesForTheBoxAtResult_data() {
        QTest::addColumn<QString>("unknown");
        QTest::addColumn<QString>("expected");
        QTest::newRow("feature size") << "featureSizeBox"
                                      << "5.250";
        QTest::newRow("focal length") << "focalLengthBox"
                                      << "127.3";
        QTest::newRow("pixel pitch") << "pixelPitchBox"
                                     << "11.0";
        QTest::newRow("effective pixels") << "pixelsBox"
                                          << "1.9";
    }

    void solvesForTheBoxAtResult() {
        QFETCH(QString, unknown);
        QFETCH(QString, expected);
        // The distance has to leave "Result" as well, or two boxes would stand there and the page
        // would show a message instead of solving.
        user::chooseItem(box("distanceBox"), 1);
        user::chooseItem(box(qPrintable(unknown)), 0);
        QCOMPARE(box(qPrintable(unknown)).selection(), 0);
        user::pressKey(box("distanceBox"), Qt::Key_Enter);
        QCOMPARE(box(qPrintable(unknown)).text(), expected);
        QCOMPARE(box(qPrintable(unknown)).selection(), -1);
        QCOMPARE(box("distanceBox").text(), QString("1"));
    }

    // With a value in every box the distance is the one that gives way: the chosen item is
    // replaced by the result for the other four.
    void allPresetsOverwriteTheDistance() {
        user::chooseItem(box("distanceBox"), 3);
        user::click(button("calculateButton"));
        QCOMPARE(box("distanceBox").text(), QString("0.314"));
    }

    // The distance is at "Result" from the start, so choosing item 0 for the pixels makes two
    // unknowns. The boxes must stay as they were, and the "3" typed into the length field must
    // survive too.
    void twoResultsShowTheMessageAndChangeNothing() {
        MessageWatcher& messages = m_fixture->messages();
        user::chooseItem(box("pixelsBox"), 0);
        user::typeOver(field("lengthField"), "3");
        const auto before = allBoxes();
        user::click(button("calculateButton"));
        QCOMPARE(messages.texts(), QStringList{"Only one result！"});
        QCOMPARE(messages.messages().front().caption, QString("Attention"));
        QCOMPARE(messages.messages().front().icon, QMessageBox::Warning);
        QCOMPARE(allBoxes(), before);
        QCOMPARE(field("lengthField").text(), QString("3"));
    }

    // Only the selected item 0 marks the unknown. The typed word has selection -1, so it counts as
    // a given value, and having no leading number it reads as 0. The pixel pitch then becomes 40 *
    // 1.65 / (6 * 0), which is "inf".
    void typedResultIsAGivenValueOfZero() {
        user::typeOver(box("distanceBox"), "Result");
        QCOMPARE(box("distanceBox").selection(), -1);
        user::chooseItem(box("pixelPitchBox"), 0);
        user::click(button("calculateButton"));
        QCOMPARE(box("pixelPitchBox").text(), QString("inf"));
    }

    // Typing over "Result" makes the box a given value, and the text must not be matched to item
    // 5, neither at once nor when the focus leaves. If the box still counted as the unknown, there
    // would be two of them and no distance.
    void typedPresetStaysWithoutSelection() {
        platform::ComboBoxWidget& focal = box("focalLengthBox");
        user::chooseItem(focal, 0);
        user::typeOver(focal, "40");
        QCOMPARE(focal.selection(), -1);
        user::click(field("widthField"));
        field("widthField").setFocus();
        QCOMPARE(focal.selection(), -1);
        QCOMPARE(focal.text(), QString("40"));
        user::click(button("calculateButton"));
        QCOMPARE(focal.text(), QString("40"));
        QCOMPARE(box("distanceBox").text(), QString("0.314"));
    }

    // The feature size is the square root of length times width with three decimals: 4.2 * 1.8 =
    // 7.56 gives 2.750, and a negative product gives "nan".
    void getFeatureSize_data() {
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("size");
        QTest::newRow("1.65 by 1.65") << "1.65"
                                      << "1.65"
                                      << "1.650";
        QTest::newRow("4.2 by 1.8") << "4.2"
                                    << "1.8"
                                    << "2.750";
        QTest::newRow("negative area") << "-4"
                                       << "1"
                                       << "nan";
    }

    void getFeatureSize() {
        QFETCH(QString, length);
        QFETCH(QString, width);
        QFETCH(QString, size);
        user::chooseItem(box("featureSizeBox"), 0);
        user::typeOver(field("lengthField"), length);
        user::typeOver(field("widthField"), width);
        user::click(button("getFeatureSizeButton"));
        QCOMPARE(box("featureSizeBox").text(), size);
        QCOMPARE(box("featureSizeBox").selection(), -1);
        // The button fills in the feature size only; the distance still waits for a calculation.
        QCOMPARE(box("distanceBox").text(), QString("Result"));
    }

    // The computed 2.750 is used like a typed value: 40 * 2.750 / (35 * 6) = 0.524.
    void getFeatureSizeThenCalculateSolvesTheDistance() {
        user::chooseItem(box("featureSizeBox"), 0);
        user::typeOver(field("lengthField"), "4.2");
        user::typeOver(field("widthField"), "1.8");
        user::click(button("getFeatureSizeButton"));
        user::click(button("calculateButton"));
        QCOMPARE(box("distanceBox").text(), QString("0.524"));
    }

    // A refused length brings up a message but does not stop the calculation. Afterwards both
    // fields show 1.65 again, so the "2" typed into the width is dropped along with "abc", and the
    // focus is on the length.
    void refusedLengthThenCalculationRuns() {
        MessageWatcher& messages = m_fixture->messages();
        messages.recordContext([] { return QString(); });
        user::typeOver(field("lengthField"), "abc");
        user::typeOver(field("widthField"), "2");
        user::click(button("calculateButton"));
        QCOMPARE(messages.texts(), QStringList{"Please enter a number."});
        QCOMPARE(messages.messages().front().caption, QString("tst_DlgDistance"));
        QCOMPARE(messages.messages().front().icon, QMessageBox::Warning);
        QCOMPARE(box("distanceBox").text(), QString("0.314"));
        QCOMPARE(field("lengthField").text(), QString("1.65"));
        QCOMPARE(field("widthField").text(), QString("1.65"));
        QCOMPARE(page()->focusWidget(), &field("lengthField"));
    }

    // Both messages appear, the refused number first. The context recorded with the second one
    // shows that the length field already has the focus with "abc" selected. As no calculation
    // takes place, the text stays in the field, whereas the test above sees it replaced by 1.65.
    void refusedLengthWithTwoResults() {
        MessageWatcher& messages = m_fixture->messages();
        messages.recordContext([this] {
            return QString("%1|%2").arg(
                page()->focusWidget() == &field("lengthField") ? "length focused" : "",
                field("lengthField").selectedText());
        });
        user::chooseItem(box("pixelsBox"), 0);
        user::typeOver(field("lengthField"), "abc");
        user::click(button("calculateButton"));
        QCOMPARE(messages.texts(), QStringList({"Please enter a number.", "Only one result！"}));
        QCOMPARE(messages.messages().at(1).context, QString("length focused|abc"));
        QCOMPARE(field("lengthField").text(), QString("abc"));
        QCOMPARE(box("distanceBox").text(), QString("Result"));
    }

    // Reading skips leading blanks and stops at the first character that does not belong to the
    // number, so " 3xyz" is accepted as 3. Only a text with no number at its start, such as "abc",
    // is refused.
    void acceptedNumbersAreWrittenBackNormalised() {
        MessageWatcher& messages = m_fixture->messages();
        user::typeOver(field("lengthField"), "2.50");
        user::typeOver(field("widthField"), " 3xyz");
        user::pressKey(field("widthField"), Qt::Key_Return);
        QVERIFY(messages.texts().isEmpty());
        QCOMPARE(field("lengthField").text(), QString("2.5"));
        QCOMPARE(field("widthField").text(), QString("3"));
    }

    void escapeDoesNothing() {
        MessageWatcher& messages = m_fixture->messages();
        const auto before = allBoxes();
        // The key goes to the focused control first, so a box, a field and both buttons are tried.
        for (const char* name :
             {"focalLengthBox", "lengthField", "calculateButton", "getFeatureSizeButton"}) {
            widget(name).setFocus();
            user::pressKey(widget(name), Qt::Key_Escape);
        }
        QCOMPARE(allBoxes(), before);
        QVERIFY(page()->isVisible());
        QVERIFY(messages.texts().isEmpty());
    }

    // A pitch without a readable number counts as 0 and makes the distance "inf"; an enormous one
    // makes it 0.000. In "1d-400" the d has to be read as an exponent: a plain 1 would give 40 *
    // 1.65 / 6 = 11.000. Full-width digits are not read as digits, or the last row would give
    // 0.314.
    void badInputNeverBreaksThePage_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("distance");
        QTest::newRow("empty") << ""
                               << "inf";
        QTest::newRow("blanks") << "   "
                                << "inf";
        QTest::newRow("minus") << "-"
                               << "inf";
        QTest::newRow("point") << "."
                               << "inf";
        QTest::newRow("huge exponent") << "1e99999"
                                       << "0.000";
        QTest::newRow("tiny d exponent") << "1d-400"
                                         << "inf";
        QTest::newRow("100000 digits") << QString(100000, '7') << "0.000";
        QTest::newRow("non-ASCII") << "３５微米"
                                   << "inf";
    }

    void badInputNeverBreaksThePage() {
        QFETCH(QString, text);
        QFETCH(QString, distance);
        MessageWatcher& messages = m_fixture->messages();
        user::enterOver(box("pixelPitchBox"), text);
        // The line edit cuts what is entered to its maximum length, which matters for the row of
        // 100000 digits. Shorter texts come through left() whole.
        const QString kept = text.left(box("pixelPitchBox").lineEdit()->maxLength());
        QCOMPARE(box("pixelPitchBox").text(), kept);
        user::click(button("calculateButton"));
        QCOMPARE(box("distanceBox").text(), distance);
        // Calculating must not tidy up or replace the bad text; it remains for the user to
        // correct.
        QCOMPARE(box("pixelPitchBox").text(), kept);
        QCOMPARE(box("focalLengthBox").text(), QString("40"));
        QVERIFY(messages.texts().isEmpty());
    }

    // Asks the accessibility interface which labels belong to each control, as a screen reader
    // would. Comparing with a list of exactly one caption catches a missing label as well as a
    // second one.
    void captionsNameTheirBoxes() {
        const QList<std::pair<const char*, QString>> expected{
            {"focalLengthBox", "Focal Length"},
            {"featureSizeBox", "Target Feature Size"},
            {"pixelPitchBox", "Pixel Pitch"},
            {"pixelsBox", "Effective Pixels"},
            {"distanceBox", "Result Distance"},
            {"lengthField", "Length"},
            {"widthField", "Width"},
        };
        for (const auto& [name, caption] : expected) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget(name));
            QVERIFY(accessible);
            QStringList labels;
            for (const auto& [label, relation] : accessible->relations(QAccessible::Label))
                labels << label->text(QAccessible::Name);
            QCOMPARE(labels, QStringList{caption});
        }
    }

    // The focus starts on the Calculate button. Each round notes the focused control before
    // pressing Tab, and the key goes to whichever control has the focus by then, so the test
    // follows the real chain.
    void tabOrderIsTheTemplateOrder() {
        const QStringList expected{"calculateButton", "focalLengthBox", "featureSizeBox",
                                   "pixelPitchBox",   "pixelsBox",      "distanceBox",
                                   "lengthField",     "widthField",     "getFeatureSizeButton"};
        QCOMPARE(QApplication::focusWidget(), &widget("calculateButton"));
        QStringList visited;
        for (int i = 0; i < expected.size(); ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, expected);
    }
};

QTEST_MAIN(DistancePageTest)
#include "tst_DlgDistance.moc"
