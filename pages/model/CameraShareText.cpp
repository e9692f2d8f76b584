/*
 * Builds the plain text a user passes on: a title, the inputs, a distance table, the IFOV, the
 * field of view and, if there is one, the status. The table is aligned with blanks, so its widths
 * are measured first, over headings and cells alike, and only then is anything appended.
 * Everything is appended to one string, in reading order.
 */
#include "pages/model/CameraSharing.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace model::camera {
namespace {

// In the order of Input, as shareText pairs labels and texts by index.
constexpr std::array<std::string_view, InputCount> inputLabels{
    "Detector format, pixels",
    "Pixel pitch, µm",
    "Focal length, mm",
    "Pixels on target (Detection / Recognition / Identification)",
};
constexpr std::string_view tableTitle = "Distance, km";
constexpr std::array<std::string_view, TargetCount> targetLabels{"Human 1.65 m", "Vehicle 2.3 m",
                                                                 "Vessel 4.0 m"};
constexpr std::array<std::string_view, CriterionCount> criterionLabels{"Detection", "Recognition",
                                                                       "Identification"};
constexpr std::string_view columnGap = "  ";

// Characters as a reader sees them: "—" and "×" take three and two bytes but one column.
std::size_t columnsOf(std::string_view text) {
    // In UTF-8 each byte after a character's first has the form 10xxxxxx, so counting the other
    // bytes counts characters. "×" is C3 97: C3 counts and 97 does not.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

void appendPadded(std::string& text, std::string_view cell, std::size_t width, bool right) {
    // The min keeps the unsigned subtraction from wrapping when a cell is wider than its column;
    // such a cell gets no padding and is not cut. "0.647" in a column of 9 gets 4 blanks.
    const std::size_t padding = width - std::min(width, columnsOf(cell));
    if (right)
        text.append(padding, ' ');
    text += cell;
    if (!right)
        text.append(padding, ' ');
}

// Labels flush left, figures flush right so that their decimal points line up.
void appendDistanceTable(std::string& text, const Figures& figures) {
    // The widest label sets the width: "Vehicle 2.3 m" has 13 columns, the title 12.
    std::size_t labelWidth = columnsOf(tableTitle);
    for (const std::string_view label : targetLabels)
        labelWidth = std::max(labelWidth, columnsOf(label));
    // Left uninitialised, as the loop sets each width from its heading before comparing it with
    // the cells. A long distance can so widen its column beyond the heading.
    std::array<std::size_t, CriterionCount> widths;
    for (std::size_t criterion = 0; criterion < CriterionCount; ++criterion) {
        widths[criterion] = columnsOf(criterionLabels[criterion]);
        for (const auto& row : figures.distances)
            widths[criterion] = std::max(widths[criterion], columnsOf(row[criterion]));
    }

    appendPadded(text, tableTitle, labelWidth, false);
    for (std::size_t criterion = 0; criterion < CriterionCount; ++criterion) {
        text += columnGap;
        appendPadded(text, criterionLabels[criterion], widths[criterion], true);
    }
    text += '\n';
    for (std::size_t target = 0; target < TargetCount; ++target) {
        appendPadded(text, targetLabels[target], labelWidth, false);
        for (std::size_t criterion = 0; criterion < CriterionCount; ++criterion) {
            text += columnGap;
            appendPadded(text, figures.distances[target][criterion], widths[criterion], true);
        }
        text += '\n';
    }
}

} // namespace

// The figures are taken as given and not worked out again, so the caller must pass those that
// belong to these inputs.
std::string shareText(const InputTexts& inputs, const Figures& figures) {
    std::string text = "VelkCalc — Camera\n";
    for (std::size_t input = 0; input < InputCount; ++input)
        text += std::string(inputLabels[input]) + ": " + inputs[input] + '\n';
    text += '\n';
    appendDistanceTable(text, figures);
    text += '\n';
    text += "IFOV, mrad: " + figures.ifov + '\n';
    text += "Field of view from lens geometry, degrees: " + figures.fov[Horizontal] + " × " +
            figures.fov[Vertical] + ", diagonal " + figures.fov[Diagonal] + '\n';
    if (!figures.status.empty())
        text += '\n' + figures.status + '\n';
    return text;
}

} // namespace model::camera
