#pragma once
// The stable 32-bit name hash that addresses animator parameters and states. Game code hashes
// each name once for the whole program and passes the number around.
#include <cstdint>
#include <string_view>

namespace Engine {

// FNV-1a: the same number on every platform and run, and usable in constant expressions.
constexpr int HashAnimatorName(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char character : name) {
        hash ^= static_cast<std::uint8_t>(character);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

} // namespace Engine
