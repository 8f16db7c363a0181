#pragma once
// How pets and the pet owner hold an alien across frames: the alien together with the generation it
// had when the handle was taken. Once that alien is destroyed, parked in the pool or lent out again as
// a new alien, the handle reads as gone, so a pet still carrying or chasing a collected body can never
// catch the live alien the pool has made of it since.
//   AlienHandle target(alien);   ...   if (Alien* alien = target.Get()) alien->TakeDamage(bite, this);
#include "engine/core/Ref.h"
#include "game/aliens/Alien.h"

namespace Gameplay::Characters {

class AlienHandle {
public:
    AlienHandle() = default;
    AlienHandle(std::nullptr_t) {}
    explicit AlienHandle(Alien& alien) : _alien(alien), _generation(alien.Generation()) {}
    explicit AlienHandle(Alien* alien) {
        if (alien) *this = AlienHandle(*alien);
    }

    // The alien this handle was taken for, or null when that one is gone.
    Alien* Get() const {
        Alien* alien = _alien.Get();
        return alien && alien->Generation() == _generation ? alien : nullptr;
    }
    Alien* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    void Reset() { *this = AlienHandle(); }

    // The same alien in the same generation; two gone handles of one alien still compare equal.
    friend bool operator==(const AlienHandle& a, const AlienHandle& b) {
        return a._alien == b._alien && a._generation == b._generation;
    }

private:
    Engine::Ref<Alien> _alien;
    int _generation = 0;
};

} // namespace Gameplay::Characters
