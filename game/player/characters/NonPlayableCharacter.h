#pragma once
// A character body with nothing added: the aliens' body, health, far zone and ragdoll.
#include "game/player/characters/CharacterBase.h"

namespace Gameplay::Characters {

class NonPlayableCharacter : public CharacterBase {};

} // namespace Gameplay::Characters
