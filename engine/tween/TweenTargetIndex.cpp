/*
 * Hashes target addresses into slots and probes forward until the target or an empty slot turns
 * up. Growing places every key anew, and erasing closes the gap it leaves, so that a probe never
 * stops short of a stored key. A null key marks an empty slot, so null cannot be a target.
 */
#include "engine/tween/TweenTargetIndex.h"

#include <utility>

namespace Engine::Detail {

namespace {
constexpr std::size_t kFirstSize = 256;
} // namespace

std::size_t TweenTargetIndex::SlotOf(const void* target) const {
    // Fibonacci hashing spreads the aligned addresses over the table.
    const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(target));
    return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32) & (_entries.size() - 1);
}

TweenTargetIndex::Chain* TweenTargetIndex::Find(const void* target) {
    if (_entries.empty() || !target) return nullptr;
    for (std::size_t slot = SlotOf(target);; slot = (slot + 1) & (_entries.size() - 1)) {
        Entry& entry = _entries[slot];
        if (entry.key == target) return &entry.chain;
        if (!entry.key) return nullptr;
    }
}

TweenTargetIndex::Chain& TweenTargetIndex::Insert(const void* target) {
    if (Chain* found = Find(target)) return *found;
    // At most half full, so probes stay short.
    if ((_count + 1) * 2 > _entries.size()) Grow();
    std::size_t slot = SlotOf(target);
    while (_entries[slot].key) slot = (slot + 1) & (_entries.size() - 1);
    _entries[slot].key = target;
    _entries[slot].chain = {};
    ++_count;
    return _entries[slot].chain;
}

void TweenTargetIndex::Erase(const void* target) {
    if (_entries.empty() || !target) return;
    const std::size_t mask = _entries.size() - 1;
    std::size_t hole = SlotOf(target);
    while (_entries[hole].key != target) {
        if (!_entries[hole].key) return;
        hole = (hole + 1) & mask;
    }
    // Shifts back the entries after the hole that probed past it, so no tombstones are left.
    for (std::size_t next = (hole + 1) & mask; _entries[next].key; next = (next + 1) & mask) {
        const std::size_t home = SlotOf(_entries[next].key);
        // An entry may fill the hole unless its home lies after the hole, up to its own slot,
        // counting around the end. With hole 254 and next 1 of 256, home 253 moves but homes 255
        // and 0 stay.
        const bool movable = hole <= next ? (home <= hole || home > next) : (home <= hole && home > next);
        if (!movable) continue;
        // The chain moves with its key, so a Chain pointer must not be kept across an erase
        // either.
        _entries[hole] = _entries[next];
        hole = next;
    }
    _entries[hole] = Entry{};
    --_count;
}

void TweenTargetIndex::Grow() {
    // The new table goes in first because SlotOf masks with its size. The 129th target gives 258 >
    // 256, so 256 slots become 512.
    std::vector<Entry> old = std::exchange(_entries, std::vector<Entry>(_entries.empty() ? kFirstSize : _entries.size() * 2));
    for (const Entry& entry : old) {
        if (!entry.key) continue;
        std::size_t slot = SlotOf(entry.key);
        while (_entries[slot].key) slot = (slot + 1) & (_entries.size() - 1);
        _entries[slot] = entry;
    }
}

} // namespace Engine::Detail
