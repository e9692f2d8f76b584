/*
 * Shows camera figures that follow four text inputs. Opening takes the texts from the page's
 * address if they can be read there, else the start texts, fills the boxes and shows the figures.
 * Each text change reads all four boxes again, recomputes the figures and rewrites the address
 * fragment, while the copy button builds its text from the same inputs. No inputs or figures are
 * stored in the page: the controls hold the current state.
 */
#include "pages/CameraPage.h"

#include <algorithm>
#include <optional>

#include "pages/model/CameraSharing.h"
#include "platform/Clipboard.h"
#include "platform/ComboBox.h"
#include "platform/PageAddress.h"
#include "platform/PagePainting.h"
#include "resources/templates/Templates.h"

namespace pages {

namespace ids = templates::camera;
namespace camera = model::camera;

namespace {

// Indexed by camera::Input, so the order here must be that of the enum; a swap would load and read
// texts under the wrong input.
constexpr std::array<int, camera::InputCount> inputIds{
    ids::DetectorFormatBox, ids::PixelPitchBox, ids::FocalLengthBox, ids::PixelsOnTargetBox};

// The presets, and the text chosen as a preset where it is one.
void load(platform::ComboBox box, camera::Input input, const std::string& text) {
    const std::vector<std::string> presets = camera::presetsOf(input);
    for (std::size_t i = 0; i < presets.size(); ++i)
        box.insertAt(static_cast<int>(i), presets[i]);
    // Only an exact match selects a preset. Other text, such as a value from a link, is shown
    // without a selection.
    const auto preset = std::find(presets.begin(), presets.end(), text);
    if (preset != presets.end())
        box.setSelection(static_cast<int>(preset - presets.begin()));
    else
        box.setTextWithoutSelection(text);
}

} // namespace

CameraPage::CameraPage() : platform::Dialog(templates::cameraPage()) {}

// Uses the same parser as onInitDialog, so a fragment accepted here is also one the page loads
// instead of its start texts.
bool CameraPage::holdsInputs(std::string_view fragment) {
    return camera::inputsFromFragment(fragment).has_value();
}

bool CameraPage::onInitDialog() {
    const bool focusFirst = platform::Dialog::onInitDialog();
    m_pageFont = platform::pageFont(control(ids::PixelPitchBox));
    for (const int id : inputIds)
        control(id).setFont(m_pageFont);

    // A link's inputs, else the presets at start; what the address holds is only ever read.
    const std::optional<camera::InputTexts> linked =
        camera::inputsFromFragment(platform::addressFragment());
    // The fallback is all or nothing: without a complete result from the fragment, all four inputs
    // take their start texts.
    const camera::InputTexts texts = linked.value_or(camera::startTexts());
    for (std::size_t input = 0; input < camera::InputCount; ++input)
        load(platform::ComboBox(control(inputIds[input])), static_cast<camera::Input>(input),
             texts[input]);
    showFigures(camera::figuresOf(texts));
    colourControlsBlackOnWhite();
    return focusFirst;
}

// Enter and Escape are reported as handled and do nothing more, since the figures already follow
// the inputs.
bool CameraPage::preTranslateKeyDown(platform::Key key) {
    return platform::isEnterOrEscape(key);
}

void CameraPage::onCommand(int controlId) {
    if (controlId != ids::CopyButton)
        return;
    // The figures are computed afresh from the boxes, so the copied inputs and results belong
    // together.
    const camera::InputTexts texts = inputs();
    platform::copyToClipboard(camera::shareText(texts, camera::figuresOf(texts)));
}

void CameraPage::onTextChanged(int) {
    const camera::InputTexts texts = inputs();
    showFigures(camera::figuresOf(texts));
    platform::replaceAddressFragment(camera::fragmentOf(texts));
}

bool CameraPage::onPaint(platform::Painter& painter) {
    platform::paintWhitePage(*this, painter);
    return true;
}

camera::InputTexts CameraPage::inputs() const {
    camera::InputTexts texts;
    for (std::size_t input = 0; input < camera::InputCount; ++input)
        texts[input] = control(inputIds[input]).text();
    return texts;
}

// The distance fields need consecutive ids, row by row in the order of figures.distances: with
// three columns, the second row would start at FirstDistanceField + 3. The field of view fields
// likewise count up from FirstFovField, one for each axis.
void CameraPage::showFigures(const camera::Figures& figures) {
    int cell = ids::FirstDistanceField;
    for (const auto& row : figures.distances)
        for (const std::string& distance : row)
            control(cell++).setText(distance);
    control(ids::IfovField).setText(figures.ifov);
    for (std::size_t axis = 0; axis < camera::FovAxisCount; ++axis)
        control(ids::FirstFovField + static_cast<int>(axis)).setText(figures.fov[axis]);
    control(ids::StatusText).setText(figures.status);
}

} // namespace pages
