#pragma once
// One fuzz target per decoder of outside input. Each file defines its entry
// with ZQM_FUZZ_TARGET(name) { ... return 0; }. Built for libFuzzer
// (ZQM_LIBFUZZER, scripts/fuzz.sh) the entry is LLVMFuzzerTestOneInput; in
// the regular build every target is registered by name instead, and the test
// fuzz_replay_tests feeds it the seed corpus and every input that ever failed
// (corpus/<name>/, regressions/<name>/).
//
// FUZZ_CHECK states what must hold for any input; a broken one aborts, so
// libFuzzer keeps the input as it keeps a crash.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

using FuzzEntry = int (*)(const uint8_t* data, size_t size);

std::map<std::string, FuzzEntry>& fuzzTargets();

struct FuzzRegistration {
    FuzzRegistration(const char* name, FuzzEntry entry) { fuzzTargets()[name] = entry; }
};

#ifdef ZQM_LIBFUZZER
#define ZQM_FUZZ_TARGET(name)                                                                      \
    static int fuzz_##name(const uint8_t* data, size_t size);                                      \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {                      \
        return fuzz_##name(data, size);                                                            \
    }                                                                                              \
    static int fuzz_##name(const uint8_t* data, size_t size)
#else
#define ZQM_FUZZ_TARGET(name)                                                                      \
    static int fuzz_##name(const uint8_t* data, size_t size);                                      \
    static const FuzzRegistration registration_##name(#name, fuzz_##name);                         \
    static int fuzz_##name(const uint8_t* data, size_t size)
#endif

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #condition, __FILE__,          \
                         __LINE__);                                                                \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)
