/*
 * Tests the distance page's fonts and accessible labels on a real, active window. Qt Test calls
 * init() before each test function and cleanup() after it, so each one gets a page of its own from
 * PageFixture, and the controls are then reached by object name.
 */
#include <QAccessible>
#include <QTest>
#include <memory>

#include "PageFixture.h"
#include "pages/DistancePage.h"

// What the distance page shows through Qt alone: its fonts and what assistive tools read.
// Its behaviour is in the binding-independent cases under behaviour/.
class DistancePageTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<PageFixture<pages::DistancePage>> m_fixture;

    QWidget& widget(const char* name) { return m_fixture->widget(name); }

private Q_SLOTS:
    void init() {
        m_fixture = std::make_unique<PageFixture<pages::DistancePage>>();
        // If the window does not become active, this fails and Qt Test skips the test function.
        QVERIFY(m_fixture->ready());
    }

    void cleanup() { m_fixture.reset(); }

    void pageFontOnExactlyTheListedControls() {
        // One listed box serves as the reference: its weight and height are checked first, then
        // the other controls are compared with it.
        const QFont pageFont = widget("focalLengthBox").font();
        QCOMPARE(pageFont.weight(), QFont::Bold);
        QCOMPARE(QFontMetrics(pageFont).height(), 21);
        for (const char* name :
             {"featureSizeBox", "pixelPitchBox", "pixelsBox", "distanceBox", "numeratorTimesSign",
              "denominatorTimesSign", "equalsSign", "fractionBar", "calculateButton"})
            QVERIFY2(widget(name).font() == pageFont, name);
        // Child widgets inherit their parent's font, so setting the page font on the page as a
        // whole could make these fail.
        for (const char* name : {"lengthField", "widthField", "getFeatureSizeButton",
                                 "focalLengthCaption", "pixelsHint", "distanceUnit"})
            QVERIFY2(widget(name).font() != pageFont, name);
    }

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
            // Collects the names of the objects that label this box. Comparing the whole list
            // makes a missing caption fail as well as a second one.
            for (const auto& [label, relation] : accessible->relations(QAccessible::Label))
                labels << label->text(QAccessible::Name);
            QCOMPARE(labels, QStringList{caption});
        }
    }
};

QTEST_MAIN(DistancePageTest)
#include "tst_DistancePage.moc"
