#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <utility>

#include "DialogControls.h"
#include "Driver.h"
#include "ExpectedWindow.h"
#include "RandomUser.h"
#include "ResultCheck.h"
#include "WindowState.h"
#include "WindowThreadDialog.h"
#include "app/MainWindow.h"
#include "pages/model/DistanceEquation.h"
#include "pages/model/IfovEquation.h"

using namespace random_use;

namespace {

using Lines = std::vector<std::string>;

// Enough actions to reach every page in every state many times over, and few enough for a
// few minutes under the sanitizers or under an emulation layer; the binding's build sets it.
// The environment may ask for another run to explore.
constexpr int defaultActions = VELKCALC_RANDOM_USE_ACTIONS;
constexpr std::uint64_t defaultSeed = 8;
// How many of the last actions a failure report lists.
constexpr std::size_t recalledActions = 12;

std::uint64_t fromEnvironment(const char* name, std::uint64_t otherwise) {
    const char* value = std::getenv(name);
    char* end = nullptr;
    const std::uint64_t number = value ? std::strtoull(value, &end, 10) : 0;
    return value && *value && *end == '\0' ? number : otherwise;
}

void append(Lines& lines, const Lines& more) {
    lines.insert(lines.end(), more.begin(), more.end());
}

// Where two texts first differ, with a little of each from just before there: the inputs in a
// share text may be 100,000 characters long.
std::string firstDifference(const std::string& expected, const std::string& actual) {
    const auto at = static_cast<std::size_t>(
        std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end()).first -
        expected.begin());
    const std::size_t lineStart = expected.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t from =
        std::max(lineStart == std::string::npos ? 0 : lineStart + 1, at < 20 ? 0 : at - 20);
    return "line " +
           std::to_string(
               1 + std::count(expected.begin(), expected.begin() + std::ptrdiff_t(at), '\n')) +
           ": expected \"" + shortened(expected.substr(from)) + "\", holds \"" +
           shortened(actual.substr(std::min(from, actual.size()))) + "\"";
}

// Read where the windows live: hundreds of reads, each a message to the window's thread.
WindowState shownWindow(app::MainWindow& window) {
    WindowState state;
    behaviour::driver().inWindowThread([&] { state = readWindow(window); });
    return state;
}

// What holds after every action, whatever it was.
Lines checkAlways(const WindowState& shown) {
    Lines faults;
    if (!shown.open)
        faults.emplace_back("the window closed");
    const BoxState& first = shown.pages[IfovPage].boxes[model::ifov::FirstIfov];
    const BoxState& second = shown.pages[IfovPage].boxes[model::ifov::SecondIfov];
    if (first.text != second.text)
        faults.push_back("the IFOV boxes differ: \"" + shortened(first.text) + "\" and \"" +
                         shortened(second.text) + "\"");
    if (first.atResult() || second.atResult())
        faults.emplace_back("an IFOV box is at \"Result\"");
    return faults;
}

Lines checkAction(const Action& action, const WindowState& before, const WindowState& after,
                  const ExpectedWindow& expected, const Lines& messages) {
    Lines faults = checkAlways(after);
    append(faults, differences(expected.state(), after));
    if (messages != expected.messages())
        faults.push_back("messages: expected [" + joined(expected.messages(), ", ") + "], shown [" +
                         joined(messages, ", ") + "]");
    if (action.calculatedPage) {
        const auto page = static_cast<std::size_t>(*action.calculatedPage);
        append(faults, checkCalculation(*action.calculatedPage, before.pages[page],
                                        after.pages[page], messages));
    }
    if (action.copied) {
        const std::string copied = behaviour::driver().clipboardText();
        if (copied != expected.cameraShareText())
            faults.push_back("the clipboard, " +
                             firstDifference(expected.cameraShareText(), copied));
    }
    // A refused length or width stops Get Feature size, which then writes nothing.
    if (action.gotFeatureSize && messages.empty())
        append(faults,
               checkFeatureSize(expected.length(), expected.width(),
                                after.pages[DistancePage].boxes[model::distance::FeatureSize]));
    return faults;
}

} // namespace

TEST(RandomUse, EveryActionKeepsTheWindowConsistent) {
    const auto actions =
        static_cast<int>(fromEnvironment("VELKCALC_RANDOM_USE_ACTIONS", defaultActions));
    const std::uint64_t seed = fromEnvironment("VELKCALC_RANDOM_USE_SEED", defaultSeed);
    behaviour::Driver& driver = behaviour::driver();

    behaviour::WindowThreadDialog<app::MainWindow> window;
    ASSERT_TRUE(driver.show(*window));
    WindowState shown = shownWindow(*window);
    ExpectedWindow expected(shown);
    RandomUser user(*window, expected, seed);
    std::deque<std::string> recent;
    int calculations = 0;
    int copies = 0;
    int messagesAnswered = 0;

    // Nothing changes the window between two actions: what one action left is what the next
    // starts from, and a change between them shows as a difference after the next.
    for (int done = 0; done < actions; ++done) {
        const WindowState before = std::move(shown);
        expected.beginAction();
        driver.clearMessages();
        const Action action = user.act();
        recent.push_back(action.description);
        if (recent.size() > recalledActions)
            recent.pop_front();

        const Lines messages = behaviour::textsOf(driver.messages());
        shown = shownWindow(*window);
        Lines faults = checkAction(action, before, shown, expected, messages);
        if (testing::Test::HasFailure())
            faults.emplace_back("the action could not be carried out");
        if (!faults.empty()) {
            Lines report{"seed " + std::to_string(seed) + ", action " + std::to_string(done + 1) +
                         " of " + std::to_string(actions) + ": " + action.description};
            append(report, faults);
            report.emplace_back("the window before it:");
            append(report, describeWindow(before));
            report.emplace_back("the last actions:");
            for (const std::string& earlier : recent)
                report.push_back("  " + earlier);
            FAIL() << joined(report, "\n");
        }
        calculations += action.calculatedPage ? 1 : 0;
        copies += action.copied ? 1 : 0;
        messagesAnswered += int(messages.size());
    }
    // Straight to the log, which ctest keeps for a passing test.
    std::printf("random use: %d actions, seed %llu: %d calculations, %d copies, %d messages "
                "answered, no fault\n",
                actions, static_cast<unsigned long long>(seed), calculations, copies,
                messagesAnswered);
    std::fflush(stdout);
}
