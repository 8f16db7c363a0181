/*
 * Registers one factory for each pair of breed and stage, each building its captive on demand. The
 * tuning is loaded once and reaches Build through the factories, and Build adds a CaptivePet to
 * the model PetTemplate makes.
 */
#include "game/pets/cages/CaptivePetTemplate.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/infrastructure/EnumText.h"
#include "game/pets/PetAnimator.h"
#include "game/pets/cages/CaptivePet.h"

namespace Gameplay::Characters {

void CaptivePetTemplate::RegisterTemplates() {
    // The factories run after this function has returned, so each lambda holds a share of the
    // settings to keep them alive.
    auto settings = std::make_shared<const PetTemplate::Settings>(PetTemplate::Settings::Load());
    for (const auto& breed : Infrastructure::EnumMembers<Infrastructure::PetType>()) {
        for (const auto& stage : Infrastructure::EnumMembers<Infrastructure::PetStage>()) {
            const Infrastructure::PetType type = breed.value;
            const Infrastructure::PetStage petStage = stage.value;
            Engine::Templates::Register(PetTemplate::CaptiveTemplateName(type, petStage),
                                        [settings, type, petStage](Engine::World& world) -> Engine::SceneObject& {
                                            return Build(world, *settings, type, petStage);
                                        });
        }
    }
}

Engine::SceneObject& CaptivePetTemplate::Build(Engine::World& world, const PetTemplate::Settings& settings,
                                               Infrastructure::PetType type, Infrastructure::PetStage stage) {
    return world.Construct([&](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& root = PetTemplate::BuildCaptive(w, settings, type, stage);
        auto& captive = root.AddComponent<CaptivePet>();
        // Wired inside the construction callback, as SetPetAnimator wants it before the creation
        // call; with no animator found here, the lookup in CaptivePet's Awake remains.
        if (auto* animator = root.GetComponent<PetAnimator>()) captive.SetPetAnimator(*animator);
        captive.Init(PetSpawnData(type, stage, PetState()));
        return root;
    });
}

} // namespace Gameplay::Characters
