/*
 * Puts the main window through a long run of random actions and stops at the first one whose
 * outcome is not the expected one. Each round reads the window, lets the random user act, and
 * compares the window read afterwards, together with the messages shown, with what ExpectedWindow
 * holds. Rules that apply after every action and the results of calculations are checked as well.
 * A failure report names the seed, the action's number, the window before it and the latest
 * actions, which is what a maintainer needs to repeat the run.
 */
#include <QTest>
#include <cstdint>
#include <cstdio>
#include <deque>

#include "ExpectedWindow.h"
#include "MainWindowFixture.h"
#include "RandomUser.h"
#include "ResultCheck.h"
#include "WindowState.h"
#include "pages/model/DistanceEquation.h"
#include "pages/model/IfovEquation.h"

using namespace random_use;

namespace {

// Enough actions to reach every page in every state many times over, and few enough for a
// few minutes under the sanitizers. The environment may ask for another run to explore.
constexpr int defaultActions = 20'000;
constexpr std::uint64_t defaultSeed = 8;
// How many of the last actions a failure report lists.
constexpr std::size_t recalledActions = 12;

// Compared as a whole text with the messages shown, so the full-width exclamation mark has to
// stay.
const QString onlyOneResult = QStringLiteral("Only one result！");

// An unset variable, an empty one or one that is not a plain whole number gives the default: "500"
// is taken, "1e3" is not.
std::uint64_t fromEnvironment(const char* name, std::uint64_t otherwise) {
    bool ok = false;
    const std::uint64_t value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : otherwise;
}

// What holds after every action, whatever it was.
QStringList checkAlways(const WindowState& shown) {
    QStringList faults;
    if (!shown.open)
        faults << "the window closed";
    const BoxState& first = shown.pages[IfovPage].boxes[model::ifov::FirstIfov];
    const BoxState& second = shown.pages[IfovPage].boxes[model::ifov::SecondIfov];
    if (first.text != second.text)
        faults << QString("the IFOV boxes differ: \"%1\" and \"%2\"")
                      .arg(shortened(first.text), shortened(second.text));
    if (first.atResult() || second.atResult())
        faults << "an IFOV box is at \"Result\"";
    return faults;
}

// Gathers all faults instead of stopping at the first, so that one report shows everything the
// action upset. The state before is needed because a calculation overwrites one of the boxes it
// started from.
QStringList checkAction(const Action& action, const WindowState& before, const WindowState& after,
                        const ExpectedWindow& expected, const QStringList& messages) {
    QStringList faults = checkAlways(after);
    faults += differences(expected.state(), after);
    if (messages != expected.messages())
        faults << QString("messages: expected [%1], shown [%2]")
                      .arg(expected.messages().join(", "), messages.join(", "));
    if (action.calculatedPage) {
        const auto page = static_cast<std::size_t>(*action.calculatedPage);
        faults += checkCalculation(*action.calculatedPage, before.pages[page], after.pages[page],
                                   messages.contains(onlyOneResult));
    }
    if (action.gotFeatureSize)
        faults += checkFeatureSize(expected.length(), expected.width(),
                                   after.pages[DistancePage].boxes[model::distance::FeatureSize]);
    return faults;
}

} // namespace

class RandomUseTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyActionKeepsTheWindowConsistent() {
        const auto actions =
            static_cast<int>(fromEnvironment("VELKCALC_RANDOM_USE_ACTIONS", defaultActions));
        const std::uint64_t seed = fromEnvironment("VELKCALC_RANDOM_USE_SEED", defaultSeed);

        MainWindowFixture fixture;
        QVERIFY(fixture.show());
        // The expectation starts as a copy of what the window shows, so this test judges changes
        // and leaves the start values to the page tests.
        ExpectedWindow expected(readWindow(fixture));
        RandomUser user(fixture, expected, seed);
        std::deque<QString> recent;
        int calculations = 0;
        int messagesAnswered = 0;

        for (int done = 0; done < actions; ++done) {
            const WindowState before = readWindow(fixture);
            expected.beginAction();
            // Emptied before each action, so that the texts read below belong to this action
            // alone.
            fixture.messages().clear();
            const Action action = user.act();
            recent.push_back(action.description);
            if (recent.size() > recalledActions)
                recent.pop_front();

            const QStringList messages = fixture.messages().texts();
            QStringList faults =
                checkAction(action, before, readWindow(fixture), expected, messages);
            // A failed check inside a helper returns only from that helper, so the loop has to ask
            // whether one has failed.
            if (QTest::currentTestFailed())
                faults << "the action could not be carried out";
            if (!faults.isEmpty()) {
                QStringList report{QString("seed %1, action %2 of %3: %4")
                                       .arg(seed)
                                       .arg(done + 1)
                                       .arg(actions)
                                       .arg(action.description)};
                report << faults << "the window before it:" << describeWindow(before)
                       << "the last actions:";
                // The failing action was added before the check, so it is the last entry of this
                // list.
                for (const QString& earlier : recent)
                    report << "  " + earlier;
                QFAIL(qPrintable(report.join('\n')));
            }
            // QFAIL leaves the function, so only rounds without a fault are counted.
            calculations += action.calculatedPage ? 1 : 0;
            messagesAnswered += int(messages.size());
        }
        // Straight to the log: the platform's warnings may have used up what Qt Test prints.
        std::printf("random use: %d actions, seed %llu: %d calculations, %d messages answered, "
                    "no fault\n",
                    actions, static_cast<unsigned long long>(seed), calculations, messagesAnswered);
        std::fflush(stdout);
    }
};

QTEST_MAIN(RandomUseTest)
#include "tst_RandomUse.moc"
