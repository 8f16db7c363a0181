#pragma once
// What every fuzz target shares: the input as text, quiet logs, and a check whose failure libFuzzer
// keeps as a crash with the input that caused it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/base/Log.h"

namespace Fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Bad inputs log a line each; millions of them would drown the fuzzer's own report and slow it down.
// LEASHBOUND_FUZZ_LOG=1 keeps them, for reading what one input did.
inline void QuietLogs() {
    if (std::getenv("LEASHBOUND_FUZZ_LOG") != nullptr) return;
    Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
}

[[noreturn]] inline void CheckFailed(const char* what, const char* file, int line) {
    std::fprintf(stderr, "fuzz check failed at %s:%d: %s\n", file, line, what);
    std::abort();
}

} // namespace Fuzz

// A macro, not a function: clang 14 has no std::source_location for the failing line.
#define FUZZ_CHECK(condition) ((condition) ? void(0) : ::Fuzz::CheckFailed(#condition, __FILE__, __LINE__))
