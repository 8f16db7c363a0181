#pragma once
// What a savable heap keeps between runs: its objects in index order, as runs of the same kind and units
// per object. Stored as text under "StringDataValue Heap_" + id:
//   {"version":2,"objects":[{"type":"Meat","units":1,"count":3},{"type":"Money","units":5,"count":1}]}
// Heaps saved before the record existed kept only a count of objects ("IntDataValue Heap_" + id), read as
// that many single-unit objects of the heap's preferred kind.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/infrastructure/Enums.h"

namespace Gameplay::Heaps {

struct HeapRecord {
    using ResourceType = Infrastructure::Enums::ResourceType;
    static constexpr int kVersion = 2;

    struct Run {
        ResourceType type = ResourceType::Money;
        int units = 1;   // per object, 1 or more
        int count = 0;   // objects
        bool operator==(const Run&) const = default;
    };
    std::vector<Run> objects;

    // One more object at the end, joining the last run when it is the same.
    void Append(ResourceType type, int units);
    int ObjectCount() const;
    std::string Write() const;
    // Null, with a logged line naming `what`, when the text is not a record of this version: damaged text,
    // an unknown kind, a count or units below 1 are never guessed at.
    static std::optional<HeapRecord> Parse(std::string_view text, std::string_view what);
};

} // namespace Gameplay::Heaps
