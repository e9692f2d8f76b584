/*
 * Times the model's number reader against strtod on the same four texts, registering a pair of
 * benchmarks for each text under matching names.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/model/ModelBenchmarks.h"
#include "numbers/LeadingNumber.h"

namespace bench {
namespace {

struct Text {
    const char* name;
    const char* text;
};

// The preset has letters after its number, where strtod stops and yields 1.65; the long text has
// far more digits than a double can hold.
constexpr Text texts[] = {
    {"preset", "1.65Human"},
    {"integer", "35"},
    {"fraction", "0.0625"},
    {"long", "3.14159265358979323846264338327950288419716939937510582097494459230781640628"},
};

} // namespace

void registerReadingBenchmarks() {
    for (const Text& text : texts) {
        // The text is copied into a string when the benchmark is registered, so building it is not
        // part of the timed loop.
        benchmark::RegisterBenchmark((std::string("read/model/") + text.name).c_str(),
                                     [text = std::string(text.text)](benchmark::State& state) {
                                         for (auto _ : state)
                                             benchmark::DoNotOptimize(numbers::leadingNumber(text));
                                     });
        benchmark::RegisterBenchmark((std::string("read/strtod/") + text.name).c_str(),
                                     [text = std::string(text.text)](benchmark::State& state) {
                                         // The string supplies the terminator strtod needs, and
                                         // the null end pointer means the stopping place is not
                                         // asked for.
                                         for (auto _ : state)
                                             benchmark::DoNotOptimize(
                                                 std::strtod(text.c_str(), nullptr));
                                     });
    }
}

} // namespace bench
