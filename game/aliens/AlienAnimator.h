#pragma once
// The aliens' view of their animator: the character animator's parameters and relayed clip events,
// plus the panic flag and the aggressor's strike. A strike's impact is the relayed OnHit event,
// raised by the "Hit" event of the strike clip.
#include "game/player/characters/CharacterAnimator.h"

namespace Gameplay::Characters {

class AlienAnimator : public CharacterAnimator {
public:
    static constexpr int kNoVariant = -1;

    void SetPanic(bool value);   // "Panic"
    // Sets "HitVariant" to `variant` unless it is kNoVariant, then the "OnHit" trigger.
    void DoHit(int variant);
};

} // namespace Gameplay::Characters
