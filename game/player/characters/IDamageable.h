#pragma once
// Anything the game's fights can hurt and kill: characters (the player, aliens).
#include "engine/core/Event.h"

namespace Gameplay::Characters {

class IDamageable {
public:
    // Raised once per death, with the one that died.
    Engine::Event<IDamageable&> OnDie;

    virtual ~IDamageable() = default;
    virtual bool IsDead() const = 0;
    virtual void TakeDamage(float value) = 0;
};

} // namespace Gameplay::Characters
