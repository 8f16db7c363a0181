#pragma once
// The character as its heap holder sees it: walking (moving and not stopped), dead, the pause after each
// transfer from its data, and the "OnHand" pose while a heap is held in front. The character template adds
// it beside the character and hands it to the holder.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/economy/holders/IHeapHolderOwner.h"

namespace Gameplay::Characters {

class CharacterBase;

class CharacterHeapHolderOwner : public Engine::Component, public Heaps::IHeapHolderOwner {
public:
    void SetCharacter(CharacterBase& character) { _character = &character; }

    bool IsMoving() const override;
    bool IsDead() const override;
    float ActionInterval() const override;
    void SetHeapOnHandWeight(float weight) override;

private:
    Engine::Ref<CharacterBase> _character;
};

} // namespace Gameplay::Characters
