#pragma once
// A safe handle to a scene object or component, for one loan of it: it reads as empty once the
// target is destroyed or has gone back to a pool (Object::BumpGeneration), so game code never holds
// a raw pointer across frames and never takes a pooled object lent out again for the one it meant.
// A Ref taken after the object was lent out again is alive. Copying shares the object's token;
// checking reads it once. An object's own wiring that must last through its loans (a part of a
// pooled item pointing at the item) holds a LifetimeRef instead.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace Engine {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        if (!target) return;
        _life = AsObject(target)->GetLifeToken();
        _generation = _life->generation;
    }
    Ref(T& target) : Ref(&target) {}

    // The same loan through another type; empty when `other` reads as gone.
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    // The target, or null when it was never set, has been destroyed or went back to a pool since.
    T* Get() const { return _life && _life->alive && _life->generation == _generation ? _target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    void Reset() { *this = Ref(); }

    // Handles compare by target and loan, so a handle whose target went away still equals itself
    // and never equals a handle to the target's next loan.
    friend bool operator==(const Ref& a, const Ref& b) { return a._target == b._target && a._generation == b._generation; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

    // Set once the handle was given a target, whatever became of it.
    const std::shared_ptr<Engine::LifeToken>& GetLifeToken() const { return _life; }

private:
    static const Object* AsObject(const T* target) { return static_cast<const Object*>(target); }

    T* _target = nullptr;
    std::shared_ptr<Engine::LifeToken> _life;
    std::uint32_t _generation = 0;
};

} // namespace Engine
