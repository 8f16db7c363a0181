#pragma once
// What the floors below the shell need of the level flow: the signal that a level has been loaded
// and the character the current level spawned. The level manager controller implements it, so the
// collection and the windows follow the levels without knowing how a level is built.
#include "engine/core/Event.h"

namespace Engine {
class Component;
class SceneObject;
}

namespace Infrastructure {

class ILevelFlow {
public:
    virtual ~ILevelFlow() = default;
    // The current manager's loaded event; null while the flow has no manager.
    virtual Engine::Event<>* LevelLoadedEvent() = 0;
    // Whether a level is loaded now.
    virtual bool HasLevel() const = 0;
    // The current level's character and the pet-owner component on it; null while there is none.
    virtual Engine::SceneObject* LevelCharacter() const = 0;
    virtual Engine::Component* LevelPetOwner() const = 0;
};

// Every level's first frame, before its own OnLevelLoaded: game-wide switches that a show may have
// left off (the player's control) start each level fresh.
struct LevelEvents {
    static inline Engine::Event<> OnAnyLevelLoaded;
};

} // namespace Infrastructure
