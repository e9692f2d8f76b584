#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

// Aborts, so that libFuzzer stops and keeps the input as the reproducer.
[[noreturn]] inline void reportMismatch(const char* what, const std::string& expected,
                                        const std::string& actual) {
    std::fprintf(stderr, "MISMATCH in %s\n  expected: %s\n  actual:   %s\n", what, expected.c_str(),
                 actual.c_str());
    std::abort();
}

} // namespace fuzz
