/*
 * Registers the benchmarks by hand, before the library runs those selected on the command line; an
 * unrecognised argument ends the program with status 1.
 */
#include <benchmark/benchmark.h>

#include "bench/model/ModelBenchmarks.h"

int main(int argc, char** argv) {
    bench::registerReadingBenchmarks();
    bench::registerFormattingBenchmarks();
    bench::registerSolvingBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
