/*
 * Recomputes what a calculation should have written from the box texts before it and lists every
 * difference; an empty list means agreement. checkCalculation finds the box solved for, takes the
 * expected values from that page's equation and compares each with the shown text through
 * misreading. The equations are written out here so that an error in the model's own is not
 * repeated; the model lends the box indexes, the no-selection value and leadingNumber, which reads
 * a text as a number.
 */
#include "ResultCheck.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>

#include "pages/model/CoverageEquation.h"
#include "pages/model/DistanceEquation.h"
#include "pages/model/IfovEquation.h"
#include "pages/model/LeadingNumber.h"

namespace random_use {
namespace {

// As the pages state them; not taken from the model, which this checks.
constexpr double milliradiansPerDegreeStated = 17.45;
constexpr double piStated = 3.1415926;

// What one box should show: the value before rounding and the number of digits after the point.
struct Result {
    std::size_t box;
    double exact;
    int decimals;
};

// Empty when the text shows the exact value rounded to the decimals.
QString misreading(const QString& text, double exact, int decimals) {
    if (!std::isfinite(exact)) {
        // A division by zero ends up here; the text must then be exactly this word.
        const QString word = std::isnan(exact) ? "nan" : exact < 0 ? "-inf" : "inf";
        return text == word ? QString() : QString("shows \"%1\" for %2").arg(text, word);
    }
    // With 3 decimals "12.500" passes, while "12.5", "+12.500" and "1.2500e1" do not.
    const QRegularExpression fixedPoint(QString("^-?[0-9]+\\.[0-9]{%1}$").arg(decimals));
    if (!fixedPoint.match(text).hasMatch())
        return QString("shows \"%1\", not %2 decimals of %3")
            .arg(shortened(text))
            .arg(decimals)
            .arg(exact, 0, 'g', 17);
    const std::string bytes = text.toStdString();
    double shown = 0;
    std::from_chars(bytes.data(), bytes.data() + bytes.size(), shown);
    // The page's next calculation reads this text as an input, so leadingNumber has to get the
    // same value from it as from_chars does.
    if (model::leadingNumber(bytes) != shown)
        return QString("shows \"%1\", which reads back as %2")
            .arg(text)
            .arg(model::leadingNumber(bytes), 0, 'g', 17);
    // Half a unit of the last decimal, and what the first rounding to 17 digits may add.
    const double allowed = 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9) + 1e-15 * std::fabs(exact);
    // The negated form also reports a fault if the comparison involves nan. With 3 decimals the
    // limit is about 0.0005: for 2.3456 the text 2.346 passes, being 0.0004 off, and 2.345 fails
    // at 0.0006.
    if (!(std::fabs(shown - exact) <= allowed))
        return QString("shows \"%1\" for %2").arg(text).arg(exact, 0, 'g', 17);
    return {};
}

// Keeps the order of the boxes, so the model's names index the values. The unknown's box is read
// too, but the equation chosen for it does not use that value.
std::vector<double> valuesOf(const PageState& page) {
    std::vector<double> values;
    for (const BoxState& box : page.boxes)
        values.push_back(model::leadingNumber(box.text.toStdString()));
    return values;
}

// The pages' equations, in the order of operations their pages give.
std::vector<Result> distanceResults(std::size_t unknown, const std::vector<double>& v) {
    using namespace model::distance;
    const double h = v[FeatureSize], f = v[FocalLength], p = v[PixelPitch], n = v[Pixels],
                 d = v[Distance];
    // Each case solves h * f = p * n * d for one quantity; p = 10, n = 2, d = 5 and f = 50 give h
    // = 2. The parentheses matter, as floating-point rounding depends on the order.
    switch (unknown) {
    case FeatureSize:
        return {{FeatureSize, ((p * n) * d) / f, 3}};
    case FocalLength:
        return {{FocalLength, ((p * n) * d) / h, 1}};
    case PixelPitch:
        return {{PixelPitch, (h * f) / (n * d), 1}};
    case Pixels:
        return {{Pixels, (h * f) / (p * d), 1}};
    default:
        return {{Distance, (h * f) / (p * n), 3}};
    }
}

// The IFOV comes from the row without the unknown; the other row uses it as written.
std::vector<Result> ifovResults(std::size_t unknown, const std::vector<double>& v,
                                const PageState& after) {
    using namespace model::ifov;
    const double pitch = v[PixelPitch], focal = v[FocalLength], pixels = v[Pixels], fov = v[Fov];
    // With pitch or focal length unknown, the IFOV has to come from the second row: a fov of 10
    // over 100 pixels gives 10 * 17.45 / 100 = 1.745, shown with one decimal.
    const bool firstRowUnknown = unknown == PixelPitch || unknown == FocalLength;
    const double ifov =
        firstRowUnknown ? fov * milliradiansPerDegreeStated / pixels : pitch / focal;
    const int ifovDecimals = firstRowUnknown ? 1 : 3;
    // Read from the box after the calculation, so the second step starts from the rounded value:
    // pitch 10 and focal length 30 give 0.3333..., the box shows 0.333, and the other row is
    // solved with 0.333.
    const double written = model::leadingNumber(after.boxes[FirstIfov].text.toStdString());
    std::vector<Result> results{{FirstIfov, ifov, ifovDecimals}, {SecondIfov, ifov, ifovDecimals}};
    switch (unknown) {
    case PixelPitch:
        results.push_back({PixelPitch, written * focal, 3});
        break;
    case FocalLength:
        results.push_back({FocalLength, pitch / written, 3});
        break;
    case Pixels:
        results.push_back({Pixels, fov * milliradiansPerDegreeStated / written, 1});
        break;
    default:
        results.push_back({Fov, pixels * written / milliradiansPerDegreeStated, 1});
    }
    return results;
}

std::vector<Result> coverageResults(std::size_t unknown, const std::vector<double>& v) {
    using namespace model::coverage;
    const double fov = v[Fov], distance = v[TargetDistance], maxSize = v[MaxSize];
    // Half the angle covers half the size, so size = 2 * distance * tan(fov / 2), with degrees
    // turned into radians. A size of 20 at distance 10 gives atan(1) * 2, about 90 degrees.
    switch (unknown) {
    case Fov:
        return {{Fov, std::atan(maxSize / (distance * 2)) * 180 / piStated * 2, 2}};
    case TargetDistance:
        return {{TargetDistance, maxSize / (std::tan(fov * 0.5 * piStated / 180) * 2), 2}};
    default:
        return {{MaxSize, std::tan(fov * 0.5 * piStated / 180) * distance * 2, 2}};
    }
}

// Indexed by page number, so the order must follow the pages; this box is solved for when none is
// at "Result".
constexpr std::size_t defaultUnknown[CalculatorPageCount] = {
    model::distance::Distance, model::ifov::Fov, model::coverage::MaxSize};

} // namespace

QStringList checkCalculation(int page, const PageState& before, const PageState& after,
                             bool messageShown) {
    std::vector<std::size_t> atResult;
    for (std::size_t box = 0; box < before.boxes.size(); ++box) {
        if (before.boxes[box].atResult())
            atResult.push_back(box);
    }
    // Two unknowns cannot be solved from one equation, so the page has to show its message and
    // leave all boxes alone. No equation is checked in this case.
    if (atResult.size() >= 2) {
        if (!messageShown)
            return {QString("%1 boxes at \"Result\" and no message").arg(atResult.size())};
        if (after.boxes != before.boxes)
            return {"a box changed although the message was shown"};
        return {};
    }
    if (messageShown)
        return {"the message was shown with fewer than two boxes at \"Result\""};

    const std::size_t unknown = atResult.empty() ? defaultUnknown[page] : atResult.front();
    // The inputs must come from the state before, since the calculation overwrites boxes.
    const std::vector<double> values = valuesOf(before);
    const std::vector<Result> results = page == DistancePage ? distanceResults(unknown, values)
                                        : page == IfovPage   ? ifovResults(unknown, values, after)
                                                             : coverageResults(unknown, values);
    QStringList faults;
    std::vector<bool> written(before.boxes.size(), false);
    for (const Result& result : results) {
        // Marks the boxes that may change: one on the distance and coverage pages, three on the
        // IFOV page, where both IFOV boxes are written along with the unknown.
        written[result.box] = true;
        const BoxState& box = after.boxes[result.box];
        const QString fault = misreading(box.text, result.exact, result.decimals);
        if (!fault.isEmpty())
            faults << QString("%1: %2").arg(describe(page).boxNames[result.box], fault);
        // A computed value is not an item of the list, so no item may stay selected.
        if (box.selection != model::QuantityBox::noSelection)
            faults << QString("%1 keeps a selection").arg(describe(page).boxNames[result.box]);
    }
    for (std::size_t box = 0; box < before.boxes.size(); ++box) {
        if (!written[box] && after.boxes[box] != before.boxes[box])
            faults << QString("%1 changed, but the page solved for %2")
                          .arg(describe(page).boxNames[box], describe(page).boxNames[unknown]);
    }
    return faults;
}

QStringList checkFeatureSize(double length, double width, const BoxState& written) {
    QStringList faults;
    // Expects the side of a square with the same area: 9 by 4 gives the square root of 36, shown
    // as 6.000.
    const QString fault = misreading(written.text, std::sqrt(width * length), 3);
    if (!fault.isEmpty())
        faults << "featureSizeBox: " + fault;
    if (written.selection != model::QuantityBox::noSelection)
        faults << "featureSizeBox keeps a selection";
    return faults;
}

} // namespace random_use
