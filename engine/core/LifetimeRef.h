#pragma once
// A handle that follows its target for the target's whole life, through every loan of a pool: it
// reads as empty only once the target is destroyed. For an object's own wiring (a part of a pooled
// item pointing at the item, a listener registered once) and the engine's bookkeeping; code that
// means one loan of a pooled object holds a Ref, which reads as gone once the object is parked.
#include <cstddef>
#include <memory>

#include "engine/core/Object.h"

namespace Engine {

template <typename T>
class LifetimeRef {
public:
    LifetimeRef() = default;
    LifetimeRef(std::nullptr_t) {}
    LifetimeRef(T* target)
        : _target(target), _life(target ? static_cast<const Object*>(target)->GetLifeToken() : nullptr) {}
    LifetimeRef(T& target) : LifetimeRef(&target) {}

    // The target, or null when it was never set or has been destroyed.
    T* Get() const { return _life && _life->alive ? _target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    void Reset() { *this = LifetimeRef(); }

    // By target identity, so a destroyed handle still equals itself.
    friend bool operator==(const LifetimeRef& a, const LifetimeRef& b) { return a._target == b._target; }
    friend bool operator==(const LifetimeRef& a, const T* b) { return a.Get() == b; }

private:
    T* _target = nullptr;
    std::shared_ptr<LifeToken> _life;
};

} // namespace Engine
