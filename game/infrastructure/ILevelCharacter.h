#pragma once
// What the level flow needs of the character its player spawner creates (the pet owner): the home
// it brings its catch to, a fresh start at a new place, and the signal that its last pet is lost.
// The character template's pet owner implements it; a character without it is still placed and
// moved, but it cannot lose the level.
#include "engine/core/Event.h"

namespace Engine {
class SceneObject;
}

namespace Infrastructure {

class ILevelCharacter {
public:
    virtual ~ILevelCharacter() = default;
    // The level's base house object; null when the level has none.
    virtual void SetHouse(Engine::SceneObject* baseHouse) = 0;
    // Ready to play again where it now stands.
    virtual void Respawn() = 0;
    // Raised when the character has lost its last pet.
    virtual Engine::Event<>& LoseAllPetsEvent() = 0;
};

} // namespace Infrastructure
