#pragma once
// Drops loose resource objects around a point at a steady rate, up to a limit, for the player to pick up:
// the small Money near home. It counts only what it dropped and nobody took yet; any flight or warp of such
// an object (its Take) frees a place, and so does its return to the pool.
// In a level: {"template": "FallResourcesSpawner", "position": [...], "parameters": {"resource": "Money",
//   "maxCount": 5, "spawnCooldown": 3, "randomOffsetRadius": 1.5, "autoSpawnActive": true}}
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "game/infrastructure/ILevelParameters.h"

namespace Engine {
class SceneObject;
class Transform;
class World;
} // namespace Engine

namespace Gameplay::Resources {

class Resource;
class ResourceData;

class FallResourcesSpawner : public Engine::Component, public Infrastructure::ILevelParameters {
public:
    static constexpr std::string_view kTemplateName = "FallResourcesSpawner";
    static constexpr std::string_view kSpawnPointName = "SpawnPoint";

    struct Settings {
        int maxCount = 10;               // most objects lying at once
        bool autoSpawnActive = true;
        float spawnCooldown = 1.0f;      // seconds between attempts
        float randomOffsetRadius = 1.0f; // world units around the spawn point
    };
    struct Parts {
        Engine::Transform* spawnPoint = nullptr;            // the spawner's own transform when missing
        const ResourceData* preferredResource = nullptr;    // an authored kind (ResourceCatalogue)
    };

    static void RegisterTemplate();
    // A root with the spawner and its spawn point, high enough above the root that no offset starts
    // an object under the ground.
    static Engine::SceneObject& Build(Engine::World& world);

    void Setup(const Parts& parts, const Settings& settings);
    const Settings& GetSettings() const { return _settings; }
    const ResourceData* PreferredResource() const { return _preferredResource; }

    // One drop, now; false when the limit is reached or nothing can be dropped.
    bool TrySpawn();
    void SetSpawnActive(bool active) { _settings.autoSpawnActive = active; }
    // Dropped and not yet taken.
    int LyingCount() const;
    // The nearest of those to `from` (on the ground), or null when none lies.
    Resource* NearestLying(Engine::Vector3 from) const;

    // {"resource": kind name, "maxCount" (0 or more), "autoSpawnActive", "spawnCooldown" (above 0),
    //  "randomOffsetRadius" (0 or more)}; "resource" is required.
    void ReadLevelParameters(const Engine::JsonReader& parameters) override;

    void Start() override;
    void OnDestroy() override;

private:
    struct Dropped {
        Engine::Ref<Resource> resource;
        Engine::ConnectionSet leaving;   // its OnTaken and OnRelease
    };

    Engine::Routine SpawnRoutine();
    void Forget(Resource& resource);
    void Prune();

    Settings _settings;
    Engine::Ref<Engine::SceneObject> _spawnPoint;
    const ResourceData* _preferredResource = nullptr;
    std::vector<Dropped> _resources;
    Engine::RoutineHandle _spawnRoutine;
};

} // namespace Gameplay::Resources
