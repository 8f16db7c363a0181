/*
 * Fills the engine's template registry by calling one registration after another, then adds the
 * game services object with its prefab catalogue itself. Both kinds of start call it once, after
 * the authored data root is set and before a scene is loaded. An error thrown by a registration
 * leaves the function at once and is turned into exit status 1 by the caller.
 */
#include "app/GameContent.h"

#include <memory>
#include <string>

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/aliens/areas/AlienArea.h"
#include "game/shell/boss/BossAlienArea.h"
#include "game/aliens/boss/BossDoorTemplate.h"
#include "game/aliens/templates/AlienTemplate.h"
#include "game/economy/falling/FallResourcesSpawner.h"
#include "game/economy/objects/AlienResourceTemplate.h"
#include "game/gates/LevelGates.h"
#include "game/economy/objects/ResourceTemplate.h"
#include "game/economy/templates/BuildingTemplates.h"
#include "game/economy/templates/MachineTemplate.h"
#include "game/economy/views/ResourceHud.h"
#include "game/infrastructure/providers/ParticleEffectTemplate.h"
#include "game/infrastructure/providers/PrefabData.h"
#include "game/infrastructure/providers/PrefabProvider.h"
#include "game/pets/cages/CaptivePetTemplate.h"
#include "game/pets/cages/PetCageTemplate.h"
#include "game/pets/home/BaseHouse.h"
#include "game/pets/spawn/RopeLeashTemplate.h"
#include "game/pets/templates/PetTemplate.h"
#include "game/player/camera/CameraRig.h"
#include "game/player/input/TouchControls.h"
#include "game/player/navigation/GpsArrow.h"
#include "game/player/navigation/NavigationBaker.h"
#include "game/shell/templates/PlayerTemplate.h"
#include "game/shell/GameScenes.h"
#include "game/shell/GameServices.h"
#include "game/shell/LevelBlock.h"
#include "game/tutorials/templates/TutorialTemplate.h"
#include "game/ui/templates/GameHudTemplate.h"

namespace App {

void RegisterGameContent() {
    // A new kind of object needs its call in this list, or scenes cannot build it by its name. The
    // registrations run one by one, so with two wrong data files only the first one met is
    // reported.
    Infrastructure::LevelBlock::RegisterTemplates();
    Gameplay::Providers::CameraRig::RegisterTemplate();
    Infrastructure::TouchControls::RegisterTemplate();
    Gameplay::Characters::PlayerTemplate::RegisterTemplate();
    Gameplay::Characters::NavigationBaker::RegisterTemplate();
    Gameplay::Characters::GpsArrow::RegisterTemplate();
    Gameplay::Characters::AlienTemplate::RegisterTemplates();
    Gameplay::Characters::AlienArea::RegisterTemplate();
    Gameplay::Characters::BossAlienArea::RegisterTemplate();
    Gameplay::Objects::BossDoorTemplate::RegisterTemplate();
    Gameplay::Objects::LevelGates::RegisterTemplate();
    Gameplay::Characters::PetTemplate::RegisterTemplates();
    Gameplay::Characters::RopeLeashTemplate::RegisterTemplate();
    Gameplay::Characters::CaptivePetTemplate::RegisterTemplates();
    Gameplay::Characters::PetCageTemplate::RegisterTemplate();
    Gameplay::Characters::BaseHouse::RegisterTemplate();
    Gameplay::Resources::ResourceTemplate::RegisterTemplate();
    Gameplay::Resources::AlienResourceTemplate::RegisterTemplate();
    Gameplay::Resources::FallResourcesSpawner::RegisterTemplate();
    Gameplay::Objects::MachineTemplate::RegisterTemplates();
    Gameplay::Objects::BuildingTemplates::RegisterTemplates();
    UI::ResourcesView::ResourceHud::RegisterTemplate();
    UI::GameHudTemplate::RegisterTemplates();
    Gameplay::Providers::ParticleEffectTemplate::RegisterTemplates();
    Gameplay::Tutorials::TutorialTemplate::RegisterTemplates();
    Game::GameServices::RegisterTemplate();

    // Loaded here and not inside the factory below, so wrong data stops the start instead of a
    // scene that is already being built. The shared pointer to const lets every object the factory
    // builds use this one catalogue without changing it.
    auto catalogue = std::make_shared<const Gameplay::Providers::PrefabData>(Gameplay::Providers::PrefabData::Load());
    const std::string name(Game::kGameServicesTemplate);
    // The factory runs after this function has returned, so it captures its own copy of the name
    // and a share in the catalogue; a reference to either local would dangle. Each call creates a
    // new object in the world it is given.
    Engine::Templates::Register(name, [catalogue, name](Engine::World& world) -> Engine::SceneObject& {
        Engine::SceneObject& services = world.CreateObject(name);
        services.AddComponent<Gameplay::Providers::PrefabProvider>(catalogue);
        return services;
    });
}

} // namespace App
