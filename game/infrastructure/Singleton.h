#pragma once
// The base of scene-wide services (touch input, camera provider, template provider, ...) that any
// component reaches through T::Instance(). The instance is the first T that was created, or, when
// asked before any T's creation ran, the first active one found in the loaded scene.
//   class TouchInput : public Infrastructure::Singleton<TouchInput> { ... };
#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace Infrastructure {

template <typename T>
class Singleton : public Engine::Component {
public:
    // The remembered instance, searched for when none is remembered (or it was destroyed); null when
    // no active T exists.
    static T* Instance() {
        if (!IsInitialized()) {
            Engine::World* world = Engine::World::Current();
            _instance = world ? world->FindFirstObjectOfType<T>() : nullptr;
        }
        return _instance.Get();
    }

    static bool IsInitialized() { return _instance.IsAlive(); }

    // Derived classes that override these call the base first.
    void Awake() override {
        if (IsInitialized() && _instance.Get() != this) {
            // The second one stays alive but never replaces the first.
            Engine::Log::Warning("[Singleton] Trying to instantiate a second instance of a singleton class.");
            return;
        }
        _instance = static_cast<T*>(this);
    }

    void OnDestroy() override {
        if (_instance.Get() == this) _instance.Reset();
    }

protected:
    Singleton() = default;

private:
    // A handle, so that a destroyed instance reads as gone even before OnDestroy runs.
    static inline Engine::Ref<T> _instance;
};

} // namespace Infrastructure
