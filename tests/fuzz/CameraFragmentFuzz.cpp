// The address fragment a link to the Camera page carries is outside input. Whatever it holds,
// reading it must neither fail nor accept an input the page cannot work with, and what it
// accepts must be what the page would write into the address again.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "pages/model/CameraSharing.h"
#include "tests/fuzz/Mismatch.h"

namespace {

namespace camera = model::camera;

std::string joined(const camera::InputTexts& inputs) {
    std::string text;
    for (const std::string& input : inputs)
        text += "[" + input + "]";
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view fragment(reinterpret_cast<const char*>(data), size);
    const std::optional<camera::InputTexts> inputs = camera::inputsFromFragment(fragment);
    if (!inputs)
        return 0;
    const camera::Figures figures = camera::figuresOf(*inputs);
    if (!figures.status.empty())
        fuzz::reportMismatch("inputsFromFragment", "inputs that all read", figures.status);
    // Near the largest double the address's 15 digits round to infinity: no fragment then.
    const std::string written = camera::fragmentOf(*inputs);
    if (written.empty())
        return 0;
    const std::optional<camera::InputTexts> again = camera::inputsFromFragment(written);
    if (!again || *again != *inputs)
        fuzz::reportMismatch("fragmentOf", joined(*inputs), again ? joined(*again) : "refused");
    return 0;
}
