/*
 * Judges what a calculation left in a page's boxes by evaluating the page's equation again and
 * comparing the two. checkCalculation sorts the starting state into three cases, in this order:
 * two or more boxes at "Result", an input without a number, and a calculation that has to be
 * carried out; only the last reaches the equations. There one function per page returns the boxes
 * that must be written, with exact value and decimals, and misreading judges each text. Faults
 * come back as text for the report, and no state is kept between calls.
 */
#include "ResultCheck.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

#include "numbers/DecimalToDouble.h"
#include "numbers/LeadingNumber.h"
#include "pages/model/CoverageEquation.h"
#include "pages/model/DistanceEquation.h"
#include "pages/model/IfovEquation.h"

namespace random_use {
namespace {

// As the pages state them; not taken from the model, which this checks.
constexpr double milliradiansPerDegreeStated = 17.45;
// Short of pi by a relative 1.7e-8, which shows in large results: with a library constant a
// MaxSize of 1,000,000 would move by at least 0.017, more than the half unit of 0.005 that
// misreading allows at two decimals.
constexpr double piStated = 3.1415926;

// One box the page has to write: its index in PageState::boxes, the unrounded value and the number
// of decimals its text must show.
struct Result {
    std::size_t box;
    double exact;
    int decimals;
};

std::string precisely(double value) {
    std::ostringstream text;
    text.precision(17);
    text << value;
    return text.str();
}

// An optional minus, digits, a point and exactly `decimals` digits.
bool isFixedPoint(const std::string& text, int decimals) {
    const std::size_t start = text.starts_with('-') ? 1 : 0;
    const std::size_t point = text.find('.', start);
    // At least one digit must stand before the point, so ".500" fails. "-1.500" passes for 3
    // decimals: its point is at 2, its size is 6, and 6 - 2 - 1 is 3.
    if (point == std::string::npos || point == start ||
        text.size() - point - 1 != static_cast<std::size_t>(decimals))
        return false;
    // Only the first point may be something other than a digit, so a second point or an exponent
    // fails here. The cast keeps isdigit defined for bytes that are negative as a plain char.
    for (std::size_t at = start; at < text.size(); ++at) {
        if (at != point && !std::isdigit(static_cast<unsigned char>(text[at])))
            return false;
    }
    return true;
}

// Empty when the text shows the exact value rounded to the decimals.
std::string misreading(const std::string& text, double exact, int decimals) {
    // A division by zero gives an infinity or NaN, which has no decimals, so the text must be
    // exactly the word. NaN is asked for first: it compares false with 0 and would otherwise be
    // called "inf".
    if (!std::isfinite(exact)) {
        const std::string word = std::isnan(exact) ? "nan" : exact < 0 ? "-inf" : "inf";
        return text == word ? std::string() : "shows \"" + text + "\" for " + word;
    }
    if (!isFixedPoint(text, decimals))
        return "shows \"" + shortened(text) + "\", not " + std::to_string(decimals) +
               " decimals of " + precisely(exact);
    const double shown = numbers::decimal::toDouble(text).value_or(0);
    if (numbers::leadingNumber(text) != shown)
        return "shows \"" + text + "\", which reads back as " +
               precisely(numbers::leadingNumber(text));
    // Half a unit of the last decimal, and what the first rounding to 17 digits may add.
    const double allowed = 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9) + 1e-15 * std::fabs(exact);
    // For an exact 2.0004 at 3 decimals, "2.000" is off by 0.0004 and passes, while "2.001" is off
    // by 0.0006 and fails. The negated form also makes a NaN difference a fault.
    if (!(std::fabs(shown - exact) <= allowed))
        return "shows \"" + text + "\" for " + precisely(exact);
    return {};
}

// Keeps the order of the boxes, so the model's box names index the values directly. The unknown's
// box is read as well, but the equation that solves for it does not use that value.
std::vector<double> valuesOf(const PageState& page) {
    std::vector<double> values;
    for (const BoxState& box : page.boxes)
        values.push_back(numbers::leadingNumber(box.text));
    return values;
}

// The pages' equations, in the order of operations their pages give.
std::vector<Result> distanceResults(std::size_t unknown, const std::vector<double>& v) {
    using namespace model::distance;
    const double h = v[FeatureSize], f = v[FocalLength], p = v[PixelPitch], n = v[Pixels],
                 d = v[Distance];
    switch (unknown) {
    case FeatureSize:
        return {{FeatureSize, ((p * n) * d) / f, 3}};
    case FocalLength:
        return {{FocalLength, ((p * n) * d) / h, 1}};
    case PixelPitch:
        return {{PixelPitch, (h * f) / (n * d), 1}};
    case Pixels:
        return {{Pixels, (h * f) / (p * d), 1}};
    // Distance is the unknown left over: with h 2, f 50, p 5 and n 4 it is 100 / 20, to be shown
    // as "5.000".
    default:
        return {{Distance, (h * f) / (p * n), 3}};
    }
}

// The IFOV comes from the row without the unknown, and the other row uses it unrounded.
std::vector<Result> ifovResults(std::size_t unknown, const std::vector<double>& v) {
    using namespace model::ifov;
    const double pitch = v[PixelPitch], focal = v[FocalLength], pixels = v[Pixels], fov = v[Fov];
    // Pitch and focal length make up one row, fov and pixels the other. If either of the first two
    // is unknown, pitch / focal cannot be formed and the other row has to supply the IFOV.
    const bool firstRowUnknown = unknown == PixelPitch || unknown == FocalLength;
    const double ifov =
        firstRowUnknown ? fov * milliradiansPerDegreeStated / pixels : pitch / focal;
    // Both IFOV boxes are written whichever box is unknown, so the result list holds three boxes
    // in each case.
    std::vector<Result> results{{FirstIfov, ifov, 3}, {SecondIfov, ifov, 3}};
    switch (unknown) {
    case PixelPitch:
        results.push_back({PixelPitch, ifov * focal, 3});
        break;
    case FocalLength:
        results.push_back({FocalLength, pitch / ifov, 3});
        break;
    case Pixels:
        results.push_back({Pixels, fov * milliradiansPerDegreeStated / ifov, 1});
        break;
    // With pitch 12, focal 50 and pixels 640 the IFOV is 0.24, and 640 * 0.24 / 17.45 is about
    // 8.802, shown as "8.8".
    default:
        results.push_back({Fov, pixels * ifov / milliradiansPerDegreeStated, 1});
    }
    return results;
}

// All three cases rearrange maxSize = 2 * distance * tan(fov / 2), with fov in degrees. For fov 90
// and distance 10 the tangent is almost 1 and MaxSize must read "20.00".
std::vector<Result> coverageResults(std::size_t unknown, const std::vector<double>& v) {
    using namespace model::coverage;
    const double fov = v[Fov], distance = v[TargetDistance], maxSize = v[MaxSize];
    switch (unknown) {
    case Fov:
        return {{Fov, std::atan(maxSize / (distance * 2)) * 180 / piStated * 2, 2}};
    case TargetDistance:
        return {{TargetDistance, maxSize / (std::tan(fov * 0.5 * piStated / 180) * 2), 2}};
    default:
        return {{MaxSize, std::tan(fov * 0.5 * piStated / 180) * distance * 2, 2}};
    }
}

// The box solved for when none is at "Result". It is indexed by the page number, so the entries
// must stand in page order.
constexpr std::size_t defaultUnknown[CalculatorPageCount] = {
    model::distance::Distance, model::ifov::Fov, model::coverage::MaxSize};

// An equation reads every box but its unknown's; the IFOV boxes only show what is computed.
bool isRead(int page, std::size_t box, std::size_t unknown) {
    if (box == unknown)
        return false;
    return page != IfovPage || (box != model::ifov::FirstIfov && box != model::ifov::SecondIfov);
}

// The name of the first box the equation reads that holds no number; empty when there is none.
std::string boxWithoutNumber(int page, const PageState& before, std::size_t unknown) {
    for (std::size_t box = 0; box < before.boxes.size(); ++box) {
        if (isRead(page, box, unknown) && !numbers::scanLeadingNumber(before.boxes[box].text).found)
            return describe(page).boxNames[box];
    }
    return {};
}

} // namespace

// `page` must be a calculator page, as it indexes defaultUnknown, and both states must hold the
// same boxes. The two refusal cases return at their first fault, while a calculation collects all
// of its faults.
std::vector<std::string> checkCalculation(int page, const PageState& before, const PageState& after,
                                          const std::vector<std::string>& messages) {
    const bool onlyOneResultShown =
        std::find(messages.begin(), messages.end(), onlyOneResult) != messages.end();
    std::vector<std::size_t> atResult;
    for (std::size_t box = 0; box < before.boxes.size(); ++box) {
        if (before.boxes[box].atResult())
            atResult.push_back(box);
    }
    if (atResult.size() >= 2) {
        if (!onlyOneResultShown)
            return {std::to_string(atResult.size()) + " boxes at \"Result\" and no message"};
        if (after.boxes != before.boxes)
            return {"a box changed although the message was shown"};
        return {};
    }
    if (onlyOneResultShown)
        return {"the message was shown with fewer than two boxes at \"Result\""};

    // At most one box is at "Result" from here on, so the front is the only candidate.
    const std::size_t unknown = atResult.empty() ? defaultUnknown[page] : atResult.front();
    if (const std::string unread = boxWithoutNumber(page, before, unknown); !unread.empty()) {
        if (messages.empty() || messages.back() != enterANumber)
            return {unread + " holds no number, and the page did not say so"};
        if (after.boxes != before.boxes)
            return {"a box changed although " + unread + " holds no number"};
        return {};
    }
    // The inputs come from the state before the calculation, since afterwards the unknown's box
    // already holds its rounded result.
    const std::vector<double> values = valuesOf(before);
    const std::vector<Result> results = page == DistancePage ? distanceResults(unknown, values)
                                        : page == IfovPage   ? ifovResults(unknown, values)
                                                             : coverageResults(unknown, values);
    const std::vector<const char*>& names = describe(page).boxNames;
    std::vector<std::string> faults;
    // Marks the boxes the page had to write, so that the last loop can hold the others to their
    // earlier items, selection and text.
    std::vector<bool> written(before.boxes.size(), false);
    for (const Result& result : results) {
        written[result.box] = true;
        const BoxState& box = after.boxes[result.box];
        const std::string fault = misreading(box.text, result.exact, result.decimals);
        if (!fault.empty())
            faults.push_back(std::string(names[result.box]) + ": " + fault);
        // A box that kept its "Result" selection would count as the unknown again in the next
        // calculation, however right its text is.
        if (box.selection != model::QuantityBox::noSelection)
            faults.push_back(std::string(names[result.box]) + " keeps a selection");
    }
    for (std::size_t box = 0; box < before.boxes.size(); ++box) {
        if (!written[box] && after.boxes[box] != before.boxes[box])
            faults.push_back(std::string(names[box]) + " changed, but the page solved for " +
                             names[unknown]);
    }
    return faults;
}

// The expected value is the root of the product: 4 and 9 must give "6.000". A negative product
// gives NaN, for which misreading expects the word "nan".
std::vector<std::string> checkFeatureSize(double length, double width, const BoxState& written) {
    std::vector<std::string> faults;
    const std::string fault = misreading(written.text, std::sqrt(width * length), 3);
    if (!fault.empty())
        faults.push_back("featureSizeBox: " + fault);
    if (written.selection != model::QuantityBox::noSelection)
        faults.push_back("featureSizeBox keeps a selection");
    return faults;
}

} // namespace random_use
