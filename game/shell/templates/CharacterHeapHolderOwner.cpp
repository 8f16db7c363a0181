/*
 * Answers the heap holder by asking the character at each call, so nothing here can go stale. With
 * no live character it reports neither moving nor dead, gives the default interval and ignores the
 * hand weight.
 */
#include "game/shell/templates/CharacterHeapHolderOwner.h"

#include "game/player/characters/CharacterAnimator.h"
#include "game/player/characters/CharacterBase.h"
#include "game/player/characters/CharacterData.h"

namespace Gameplay::Characters {

namespace {
constexpr float kDefaultActionInterval = 0.2f;
}

bool CharacterHeapHolderOwner::IsMoving() const {
    const CharacterBase* character = _character.Get();
    return character && character->IsMoving() && !character->IsStopped();
}

bool CharacterHeapHolderOwner::IsDead() const {
    const CharacterBase* character = _character.Get();
    return character && character->IsDead();
}

float CharacterHeapHolderOwner::ActionInterval() const {
    const CharacterBase* character = _character.Get();
    return character ? character->Data().ActionInterval() : kDefaultActionInterval;
}

void CharacterHeapHolderOwner::SetHeapOnHandWeight(float weight) {
    const CharacterBase* character = _character.Get();
    // The weight becomes an on/off pose: 0.5 still counts as off, 0.51 as on.
    if (CharacterAnimator* animator = character ? character->Animator() : nullptr) animator->DoOnHand(weight > 0.5f);
}

} // namespace Gameplay::Characters
