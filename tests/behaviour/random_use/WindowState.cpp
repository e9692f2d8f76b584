/*
 * Copies what the test compares in the window into plain values and turns such copies into report
 * lines. readWindow is the one function here that touches controls; differences and describeWindow
 * work on the finished WindowState alone, so a state can be kept and compared after the window has
 * moved on. Reading and reporting both take their order from describe and cameraBoxNames, so an
 * index means the same box in each.
 */
#include "WindowState.h"

#include <cstdio>

#include "CameraControls.h"
#include "DialogControls.h"
#include "Driver.h"
#include "app/MainWindow.h"
#include "resources/templates/Templates.h"

namespace random_use {
namespace {

BoxState readBox(platform::ComboBox box) {
    return {behaviour::itemsOf(box), box.selection(), box.text()};
}

// Gives selection and text, such as #0 "12.5". The items are left out to keep lines short;
// differences adds them where they changed.
std::string describeBox(const BoxState& box) {
    std::string description = "#";
    description += std::to_string(box.selection);
    description += " \"";
    description += shortened(box.text);
    return description + '"';
}

// One character for each flag, so readWindow can build shownPages by appending and a position in
// it is a page index.
std::string onOff(bool on) {
    return on ? "1" : "0";
}

} // namespace

model::QuantityBox BoxState::toModel() const {
    return model::QuantityBox::shown(items, selection, text);
}

// The array's size is the model's number of inputs. at() throws if fewer boxes were read than
// that, where plain indexing would run past the end.
model::camera::InputTexts CameraState::inputs() const {
    model::camera::InputTexts texts;
    for (std::size_t input = 0; input < texts.size(); ++input)
        texts[input] = boxes.at(input).text;
    return texts;
}

WindowState readWindow(app::MainWindow& window) {
    behaviour::Driver& driver = behaviour::driver();
    const platform::TabControl tabs(window.control(templates::window::TabControl));
    // The empty braces leave shownPages, pages and camera blank. The loops below append to their
    // strings and lists, so each list ends up in the order of its names.
    WindowState state{driver.isShown(window.window()), tabs.currentIndex(), {}, {}, {}};
    for (int index = 0; index < app::MainWindow::pageCount; ++index)
        state.shownPages += onOff(driver.isShown(window.page(index).window()));
    for (int index = 0; index < CalculatorPageCount; ++index) {
        const PageDescription& description = describe(index);
        const platform::Dialog& page = window.page(index);
        PageState& shown = state.pages[static_cast<std::size_t>(index)];
        // A name's position becomes the box's index, which the checks combine with the model's own
        // box names. A name list in another order would feed values into the wrong place of an
        // equation.
        for (const char* name : description.boxNames)
            shown.boxes.push_back(readBox(platform::ComboBox(behaviour::controlNamed(page, name))));
        for (const char* name : description.fieldNames)
            shown.fields.push_back(behaviour::controlNamed(page, name).text());
    }
    const platform::Dialog& camera = window.page(CameraPage);
    for (const char* name : cameraBoxNames())
        state.camera.boxes.push_back(
            readBox(platform::ComboBox(behaviour::controlNamed(camera, name))));
    state.camera.figures = readFigures(camera);
    return state;
}

// Goes part by part so that each difference gets a line of its own. The loops run over the
// expected state's boxes and fields and index the actual state unchecked, so both states must hold
// equally many.
std::vector<std::string> differences(const WindowState& expected, const WindowState& actual) {
    std::vector<std::string> lines;
    if (expected.open != actual.open)
        lines.push_back("window open: expected " + onOff(expected.open) + ", is " +
                        onOff(actual.open));
    if (expected.tab != actual.tab)
        lines.push_back("tab: expected " + std::to_string(expected.tab) + ", is " +
                        std::to_string(actual.tab));
    if (expected.shownPages != actual.shownPages)
        lines.push_back("shown pages: expected " + expected.shownPages + ", are " +
                        actual.shownPages);
    for (int index = 0; index < CalculatorPageCount; ++index) {
        const PageDescription& description = describe(index);
        const PageState& want = expected.pages[static_cast<std::size_t>(index)];
        const PageState& have = actual.pages[static_cast<std::size_t>(index)];
        const std::string page = std::string(description.title) + " page, ";
        for (std::size_t box = 0; box < want.boxes.size(); ++box) {
            if (want.boxes[box] == have.boxes[box])
                continue;
            lines.push_back(page + description.boxNames[box] + ": expected " +
                            describeBox(want.boxes[box]) + ", is " + describeBox(have.boxes[box]));
            // Without this line a box whose list alone changed would be reported with two
            // identical descriptions.
            if (want.boxes[box].items != have.boxes[box].items)
                lines.push_back("  and its items changed: " + joined(have.boxes[box].items, "|"));
        }
        for (std::size_t field = 0; field < want.fields.size(); ++field) {
            if (want.fields[field] != have.fields[field])
                lines.push_back(page + description.fieldNames[field] + ": expected \"" +
                                shortened(want.fields[field]) + "\", is \"" +
                                shortened(have.fields[field]) + "\"");
        }
    }
    for (std::size_t box = 0; box < expected.camera.boxes.size(); ++box) {
        const BoxState& want = expected.camera.boxes[box];
        const BoxState& have = actual.camera.boxes[box];
        if (want == have)
            continue;
        lines.push_back(std::string("Camera page, ") + cameraBoxNames()[box] + ": expected " +
                        describeBox(want) + ", is " + describeBox(have));
        if (want.items != have.items)
            lines.push_back("  and its items changed: " + joined(have.items, "|"));
    }
    const std::vector<std::string> figures =
        figureDifferences(expected.camera.figures, actual.camera.figures);
    lines.insert(lines.end(), figures.begin(), figures.end());
    return lines;
}

// Leaves out whether the window is open, which pages are shown and the items of the lists; of the
// camera's figures it gives only the status.
std::vector<std::string> describeWindow(const WindowState& state) {
    std::vector<std::string> lines{"  tab " + std::to_string(state.tab)};
    for (int index = 0; index < CalculatorPageCount; ++index) {
        const PageState& page = state.pages[static_cast<std::size_t>(index)];
        std::vector<std::string> parts;
        for (const BoxState& box : page.boxes)
            parts.push_back(describeBox(box));
        for (const std::string& field : page.fields)
            parts.push_back('"' + shortened(field) + '"');
        lines.push_back("  " + std::string(describe(index).title) + ": " + joined(parts, ", "));
    }
    std::vector<std::string> camera;
    for (const BoxState& box : state.camera.boxes)
        camera.push_back(describeBox(box));
    camera.push_back("status \"" + state.camera.figures.status + '"');
    lines.push_back("  Camera: " + joined(camera, ", "));
    return lines;
}

std::string joined(const std::vector<std::string>& parts, const std::string& separator) {
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : separator) + part;
    return text;
}

std::string shortened(const std::string& text) {
    // Counts characters, not bytes, so a cut falls between UTF-8 sequences. A text of 40
    // characters comes back whole; at the start of a 41st the counter equals 40, and the first 40
    // are returned with the whole text's size in bytes.
    constexpr std::size_t shownCharacters = 40;
    std::string escaped;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // As a plain char, a byte of a UTF-8 sequence may be negative and would then pass for a
        // control character below 0x20.
        const auto byte = static_cast<unsigned char>(text[at]);
        // Continuation bytes of a UTF-8 sequence do not start a character.
        if ((byte & 0xc0) != 0x80 && characters++ == shownCharacters)
            return escaped + "…(" + std::to_string(text.size()) + " bytes)";
        if (byte < 0x20 || byte == 0x7f) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", byte);
            escaped += code;
        } else {
            escaped += text[at];
        }
    }
    return escaped;
}

} // namespace random_use
