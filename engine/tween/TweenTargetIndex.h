#pragma once
// The tween system's index from a target (a transform, a canvas group, any identity given to a tween) to
// the chain of its tweens, so killing or asking about one target's tweens costs what that target has,
// not a walk over every running tween. The chain itself is threaded through the records; this keeps
// each target's first and last. Internal to the tween module.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine::Detail {

class TweenTargetIndex {
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

    struct Chain {
        std::uint32_t head = kNone;
        std::uint32_t tail = kNone;
    };

    // The target's chain, or null when it has no tween.
    Chain* Find(const void* target);
    const Chain* Find(const void* target) const { return const_cast<TweenTargetIndex*>(this)->Find(target); }
    // The target's chain, made empty when it has none; valid until the next Insert.
    Chain& Insert(const void* target);
    void Erase(const void* target);
    std::size_t Count() const { return _count; }

private:
    struct Entry {
        const void* key = nullptr;
        Chain chain;
    };

    std::size_t SlotOf(const void* target) const;
    void Grow();

    std::vector<Entry> _entries;   // open addressing with linear probing; a power of two long
    std::size_t _count = 0;
};

} // namespace Engine::Detail
