/*
 * Times the model's number formatting against snprintf on the same values. Each row of formats
 * joins a model call to the printf format of the same precision, and registerPair registers one
 * benchmark for each side. Nothing is timed here; the benchmarks run later, when the library is
 * told to.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/model/ModelBenchmarks.h"
#include "numbers/NumberFormat.h"

namespace bench {
namespace {

// Results the pages write at their start selections and around them, and the extremes.
constexpr double values[] = {0.3142857142857143, 40.0,       0.0625, 1.8856180831641267,
                             16.045845272206304, 123456.789, 1e300,  4.9406564584124654e-324};

struct Format {
    const char* name;
    std::string (*model)(double);
    const char* printfFormat;
};

const Format formats[] = {
    {"fixed1", [](double value) { return numbers::formatFixed(value, 1); }, "%.1f"},
    {"fixed2", [](double value) { return numbers::formatFixed(value, 2); }, "%.2f"},
    {"fixed3", [](double value) { return numbers::formatFixed(value, 3); }, "%.3f"},
    {"significant15", [](double value) { return numbers::formatSignificant(value, 15); }, "%.15g"},
};

std::string nameOf(const Format& format, const char* how, double value) {
    // The 17 significant digits tell any two different doubles apart, so names stay distinct. The
    // longest name here has 46 characters, well within the buffer.
    char text[96];
    std::snprintf(text, sizeof text, "%s/%s/%.17g", format.name, how, value);
    return text;
}

void registerPair(const Format& format, double value) {
    // The format is captured by reference, which holds because formats has static storage and
    // outlives registration. The value is copied.
    benchmark::RegisterBenchmark(nameOf(format, "model", value).c_str(),
                                 [&format, value](benchmark::State& state) {
                                     double input = value;
                                     for (auto _ : state) {
                                         // Makes the compiler treat the input as changed on each
                                         // pass, so the formatting cannot be worked out once and
                                         // reused.
                                         benchmark::DoNotOptimize(input);
                                         std::string text = format.model(input);
                                         benchmark::DoNotOptimize(text);
                                     }
                                 });
    benchmark::RegisterBenchmark(
        nameOf(format, "snprintf", value).c_str(), [&format, value](benchmark::State& state) {
            double input = value;
            // Must hold 1e300 with three decimals: 301 digits, the point, 3 decimals and the
            // terminator make 306 characters.
            char text[512];
            for (auto _ : state) {
                benchmark::DoNotOptimize(input);
                std::snprintf(text, sizeof text, format.printfFormat, input);
                benchmark::DoNotOptimize(text);
            }
        });
}

} // namespace

void registerFormattingBenchmarks() {
    // Four formats by eight values give 32 pairs, or 64 benchmarks.
    for (const Format& format : formats) {
        for (const double value : values)
            registerPair(format, value);
    }
}

} // namespace bench
