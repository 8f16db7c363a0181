#pragma once
// A safe handle to a scene object or component: it reads as empty once the target is destroyed,
// so game code never holds a raw pointer across frames.
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace Engine {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _life(target ? AsObject(target)->GetLifeToken() : nullptr) {}
    Ref(T& target) : Ref(&target) {}

    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _target(other.Get()), _life(other.Get() ? other.GetLifeToken() : nullptr) {}

    // The target, or null when it was never set or has been destroyed.
    T* Get() const { return _life && _life->alive ? _target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    void Reset() { _target = nullptr; _life.reset(); }

    // Handles compare by target identity, so a destroyed handle still equals itself.
    friend bool operator==(const Ref& a, const Ref& b) { return a._target == b._target; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

    const std::shared_ptr<Engine::LifeToken>& GetLifeToken() const { return _life; }

private:
    static const Object* AsObject(const T* target) { return static_cast<const Object*>(target); }

    T* _target = nullptr;
    std::shared_ptr<Engine::LifeToken> _life;
};

} // namespace Engine
