#include "platform/web/DialogUnits.h"

#include "platform/web/Ui.h"

namespace platform {

namespace {

struct Measured {
    int alphabetWidth;
    int ascent;
    int descent;
};

Measured measure(const FontData& font) {
    const emscripten::val metrics =
        web::ui().call<emscripten::val>("measureFont", font.pixelSize, font.weight);
    return {metrics[0].as<int>(), metrics[1].as<int>(), metrics[2].as<int>()};
}

DialogUnitScale scaleOf(const FontData& font) {
    const Measured metrics = measure(font);
    return {metrics.alphabetWidth, metrics.ascent + metrics.descent};
}

} // namespace

DialogUnits::DialogUnits(const FontData& templateFont) : DialogUnitScale(scaleOf(templateFont)) {}

int cellHeight(const FontData& font) {
    const emscripten::val cell =
        web::ui().call<emscripten::val>("measureCell", font.pixelSize, font.weight);
    return cell[0].as<int>() + cell[1].as<int>();
}

} // namespace platform
