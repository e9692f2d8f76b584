// Runs every input of the fuzz corpora through the model and prints one line per input with the
// read double's bits and the formatted texts, so that two builds can be compared line by line.
#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "numbers/DoubleBits.h"
#include "numbers/LeadingNumber.h"
#include "tests/fuzz/FormatterInput.h"

namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& file) {
    // Binary mode keeps line endings and other control bytes as they are in the corpus. A file
    // that cannot be opened reads as an empty input.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> inputsIn(const fs::path& folder) {
    std::vector<fs::path> inputs;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        inputs.push_back(entry.path());
    // directory_iterator gives no fixed order, so without sorting the lines of two runs could not
    // be matched.
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

void replayLeadingNumber(const std::string& name, const std::string& input) {
    const numbers::LeadingNumber read = numbers::scanLeadingNumber(input);
    // The bits show what a printed decimal could hide, such as the sign of zero or a difference in
    // the last place. Sixteen hex digits hold the whole double: 1.0 prints as 3ff0000000000000.
    std::printf("leading_number/%s found=%d bits=%016" PRIx64 "\n", name.c_str(), read.found,
                numbers::bitsOf(read.value));
}

void replayNumberFormat(const std::string& name, const std::string& input) {
    // The formatter takes raw bytes with a length, so zero bytes in the input do not cut it short.
    const fuzz::FormatterOutput output =
        fuzz::formatInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    std::printf("number_format/%s bits=%016" PRIx64 " decimals=%zu fixed=%s significant=%s\n",
                name.c_str(), numbers::bitsOf(output.value), output.decimals, output.fixed.c_str(),
                output.significant.c_str());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS-FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path corpus = argv[1];
    // Each name is both the subfolder of the corpus and the key of its replay function; a new
    // target needs both.
    const struct {
        const char* target;
        void (*replay)(const std::string&, const std::string&);
    } targets[] = {{"leading_number", replayLeadingNumber}, {"number_format", replayNumberFormat}};
    for (const auto& [target, replay] : targets) {
        const std::vector<fs::path> inputs = inputsIn(corpus / target);
        // An empty folder is an error, since two builds that print nothing would compare as equal.
        // A missing folder does not get here: directory_iterator throws.
        if (inputs.empty()) {
            std::fprintf(stderr, "no inputs for %s in %s\n", target, corpus.string().c_str());
            return 1;
        }
        for (const fs::path& input : inputs)
            replay(input.filename().string(), contents(input));
    }
    return 0;
}
