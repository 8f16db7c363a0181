#pragma once
// The captive templates the catalogue names, "Captive Pet <Type> <Stage>" for every breed and stage: the
// breed's procedural model at the stage's size, still on the spot, with its animator and a CaptivePet that
// switches the pleading pose. They replace the plain captive models the pet templates register, so they
// are registered after them.
#include "game/pets/templates/PetTemplate.h"

namespace Engine {
class SceneObject;
class World;
} // namespace Engine

namespace Gameplay::Characters {

class CaptivePetTemplate {
public:
    // Reads the pet tuning (config/pets/pet_template.json, strict: a wrong file throws AuthoringError).
    static void RegisterTemplates();
    static Engine::SceneObject& Build(Engine::World& world, const PetTemplate::Settings& settings,
                                      Infrastructure::PetType type, Infrastructure::PetStage stage);
};

} // namespace Gameplay::Characters
