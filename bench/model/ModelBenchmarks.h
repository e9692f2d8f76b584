#pragma once

// Each pairs the model's operation with the C library's on the same inputs where there is
// one, named "<operation>/model/<input>" and "<operation>/<library call>/<input>", so that
// the two can be set side by side.
namespace bench {

void registerReadingBenchmarks();
void registerFormattingBenchmarks();
void registerSolvingBenchmarks();

} // namespace bench
