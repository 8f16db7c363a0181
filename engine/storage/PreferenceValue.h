#pragma once
// The values a preference store keeps, and the batch of changes one flush writes. Shared by the store
// (in memory, game thread) and its database file (written by the store's writer thread).
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

using PreferenceValue = std::variant<int, float, std::string>;

struct PreferenceChange {
    std::string key;
    std::optional<PreferenceValue> value;   // none: the key is deleted
};

// A snapshot of what changed since the last flush, taken on the game thread. Elements past `count` are kept
// only so that their strings' room is reused by the next snapshot.
struct PreferenceBatch {
    bool clearAll = false;   // every stored row goes before the changes are written
    std::vector<PreferenceChange> changes;
    size_t count = 0;

    bool Empty() const { return !clearAll && count == 0; }
};

} // namespace Engine
