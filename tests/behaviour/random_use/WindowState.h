#pragma once

#include <array>
#include <string>
#include <vector>

#include "CalculatorPages.h"
#include "pages/model/CameraFigures.h"
#include "pages/model/QuantityBox.h"

namespace app {
class MainWindow;
}

namespace random_use {

struct BoxState {
    std::vector<std::string> items;
    int selection;
    std::string text;

    bool atResult() const { return selection == model::QuantityBox::resultItem; }
    model::QuantityBox toModel() const;

    friend bool operator==(const BoxState&, const BoxState&) = default;
};

// What the user can see and change on one calculator page.
struct PageState {
    std::vector<BoxState> boxes;     // in the order of the page's model
    std::vector<std::string> fields; // in exchange order

    friend bool operator==(const PageState&, const PageState&) = default;
};

// What the user can change on the Camera page and what it shows for it.
struct CameraState {
    std::vector<BoxState> boxes; // in the model's input order
    model::camera::Figures figures;

    model::camera::InputTexts inputs() const;

    friend bool operator==(const CameraState&, const CameraState&) = default;
};

struct WindowState {
    bool open;
    int tab;
    std::string shownPages; // one digit per page in tab order, 1 for shown: "01000"
    std::array<PageState, CalculatorPageCount> pages;
    CameraState camera;

    friend bool operator==(const WindowState&, const WindowState&) = default;
};

WindowState readWindow(app::MainWindow& window);

// One line per difference; empty when the two are equal.
std::vector<std::string> differences(const WindowState& expected, const WindowState& actual);

// Every page's boxes and fields, and the Camera page's boxes and status, one line per page.
std::vector<std::string> describeWindow(const WindowState& state);

// A text shortened for a report, control characters escaped: long typed texts run to 32767
// characters.
std::string shortened(const std::string& text);

// The parts one after another, `separator` between each two.
std::string joined(const std::vector<std::string>& parts, const std::string& separator);

} // namespace random_use
