/*
 * Times one full calculation for each of the distance, IFOV and coverage models, starting from the
 * boxes each model supplies as its start state. One template registers all three, taking the boxes
 * and the calculation as parameters.
 */
#include <benchmark/benchmark.h>

#include "bench/model/ModelBenchmarks.h"
#include "pages/model/CoverageEquation.h"
#include "pages/model/DistanceEquation.h"
#include "pages/model/IfovEquation.h"

namespace bench {
namespace {

// A whole calculation as a page runs it: choosing, reading the boxes, solving, formatting.
template <typename Boxes, typename Calculate>
void registerCalculation(const char* name, Boxes boxes, Calculate calculate) {
    // Boxes and calculation are captured by copy, because the benchmark runs after this function
    // has returned. The copies are const inside the lambda, so each pass starts from the same
    // boxes.
    benchmark::RegisterBenchmark(name, [boxes, calculate](benchmark::State& state) {
        for (auto _ : state) {
            auto calculation = calculate(boxes);
            benchmark::DoNotOptimize(calculation);
        }
    });
}

} // namespace

void registerSolvingBenchmarks() {
    // The generic lambda lets calculate be passed on without naming the type of the boxes.
    registerCalculation("calculate/distance", model::distance::startBoxes(),
                        [](const auto& boxes) { return model::distance::calculate(boxes); });
    registerCalculation("calculate/ifov", model::ifov::startBoxes(),
                        [](const auto& boxes) { return model::ifov::calculate(boxes); });
    registerCalculation("calculate/coverage", model::coverage::startBoxes(),
                        [](const auto& boxes) { return model::coverage::calculate(boxes); });
}

} // namespace bench
