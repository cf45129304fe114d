// What a fuzz target asserts about a reader's result besides surviving it: a broken promise
// stops the run like a crash, so libFuzzer keeps the input that shows it.
#pragma once

#include <cstdio>
#include <cstdlib>

#define FUZZ_EXPECT(condition)                                                                    \
    do {                                                                                          \
        if (!(condition)) {                                                                       \
            std::fprintf(stderr, "%s:%d: expected %s\n", __FILE__, __LINE__, #condition);         \
            std::abort();                                                                         \
        }                                                                                         \
    } while (false)
