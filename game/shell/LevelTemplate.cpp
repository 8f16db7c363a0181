/*
 * Turns an authored layout into a template that builds a whole level on demand. Register keeps the
 * loaded layout inside the factory, so each instantiation runs Build on the same read-only data
 * without loading it again. Build makes the root with its level and spawner, then the start point,
 * the layout's objects, the navigation baker if one is registered, and the goals. Only then can it
 * hand the spawner its places, because the home is searched for among the objects just created.
 */
#include "game/shell/LevelTemplate.h"

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "game/shell/FinishZone.h"
#include "game/shell/Level.h"
#include "game/shell/LevelGoals.h"
#include "game/shell/LevelLayout.h"
#include "game/shell/PlayerSpawner.h"
#include "game/pets/owner/PetOwner.h"
#include "game/tutorials/TutorialPlayerProvider.h"

namespace Infrastructure {

namespace {
// Registered by the pets module; the shell knows it only by name.
constexpr std::string_view kBaseHouseTemplate = "BaseHouse";
} // namespace

void LevelTemplate::RegisterMarkerTemplates() {
    Engine::Templates::Register(std::string(kHomePointTemplate), [](Engine::World& world) -> Engine::SceneObject& {
        return world.CreateObject(std::string(kHomePointTemplate));
    });
    FinishZone::RegisterTemplate();
}

void LevelTemplate::Register(std::string_view layoutPath, std::string characterTemplate) {
    Register(layoutPath, std::make_shared<const LevelLayout>(LevelLayout::Load(layoutPath)),
             std::move(characterTemplate));
}

void LevelTemplate::Register(std::string_view layoutPath, std::shared_ptr<const LevelLayout> layout,
                             std::string characterTemplate) {
    std::string name(layoutPath);
    // The captures are copies because the factory can run long after this call has returned, when
    // the text behind layoutPath may be gone. The shared pointer keeps the layout alive for as
    // long as the factory exists.
    Engine::Templates::Register(name, [layout, name, characterTemplate](Engine::World& world) -> Engine::SceneObject& {
        return Build(world, *layout, name, characterTemplate);
    });
}

Engine::SceneObject& LevelTemplate::Build(Engine::World& world, const LevelLayout& layout, std::string_view name,
                                          std::string_view characterTemplate) {
    return world.Construct([&](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& root = w.CreateObject(std::string(name));
        auto& level = root.AddComponent<Level>();
        auto& spawner = root.AddComponent<PlayerSpawner>();
        level.Setup(&spawner);

        Engine::SceneObject& start = w.CreateObject(std::string(kStartPointName), &root.GetTransform());
        const LevelLayout::Placement& placement = layout.PlayerStart();
        // The start point is a child of the root, so the authored placement is local to the level
        // and moves with it.
        start.GetTransform().SetLocalPositionAndRotation(placement.position, Engine::Euler(placement.rotation));

        const std::vector<Engine::SceneObject*> objects = layout.Instantiate(w, &root.GetTransform());
        // The walkable mesh of this level, baked at its start (registered by the player module).
        if (Engine::Templates::Has(kNavigationBakerTemplate)) w.Instantiate(kNavigationBakerTemplate, &root.GetTransform());
        root.AddComponent<LevelGoals>().Setup(level, root);
        PlayerSpawner::Parts parts;
        parts.petOwnerTemplate = std::string(characterTemplate);
        parts.startPoint = &start.GetTransform();
        const auto& entries = layout.Entries();
        // The two lists run in step: objects[i] was made from entries[i]. The second bound ends
        // the walk if fewer objects than entries came back.
        for (size_t i = 0; i < entries.size() && i < objects.size(); ++i) {
            const bool house = entries[i].templateName == kBaseHouseTemplate;
            // The first match wins, separately for each field. With the entries HomePoint,
            // BaseHouse the home point is the marker's transform and baseHouse is objects[1]; with
            // BaseHouse first, both come from objects[0] and the marker is ignored.
            if (house && !parts.baseHouse) parts.baseHouse = objects[i];
            // The home circle is where the character comes back to; a bare marker serves older layouts.
            if ((house || entries[i].templateName == kHomePointTemplate) && !parts.homePoint) {
                parts.homePoint = &objects[i]->GetTransform();
            }
        }
        spawner.Setup(parts);
        // The level's tutorial follows the character this level's spawner makes.
        const Engine::Ref<PlayerSpawner> source(spawner);
        for (auto* provider : root.GetComponentsInChildren<Gameplay::Tutorials::TutorialPlayerProvider>(true)) {
            // The character is looked up on each call, so the provider never holds one that has
            // been replaced. The captured handle yields null once the spawner is gone, and the
            // cast yields null when the spawner has no owner component or one of another type.
            provider->SetPlayerSource([source]() -> Gameplay::Characters::PetOwner* {
                const PlayerSpawner* levelSpawner = source.Get();
                return levelSpawner ? dynamic_cast<Gameplay::Characters::PetOwner*>(levelSpawner->PetOwnerComponent()) : nullptr;
            });
        }
        return root;
    });
}

} // namespace Infrastructure
