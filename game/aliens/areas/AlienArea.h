#pragma once
// Where aliens live: a circle in the level that fills itself with its kinds up to their caps at the
// level's start, tops up one alien per cooldown, hands its aliens the points to wander and flee to,
// and says when its last living alien has died. Level layouts place it as the "AlienArea" template,
// its configuration as parameters, drawn as a faint ground disc so a player sees where aliens live.
//   { "template": "AlienArea", "id": "meadow", "position": [6, 0, 8],
//     "parameters": { "radius": 4, "spawnCooldown": 3,
//                     "aliensInArea": [{ "alienPrefab": "AlienCoward", "maxAlienAtTime": 3 }] } }
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/aliens/IAlienArea.h"
#include "game/aliens/areas/AlienAreaConfig.h"
#include "game/aliens/areas/AlienFactory.h"
#include "game/infrastructure/ILevelParameters.h"
#include "game/infrastructure/RandomOrder.h"

namespace Engine {
class MeshRenderer;
}

namespace Gameplay::Characters {

class Alien;

class AlienArea : public Engine::Component, public IAlienArea, public Infrastructure::ILevelParameters {
public:
    static constexpr std::string_view kTemplateName = "AlienArea";
    static constexpr Engine::Color kDiscColor{0.62f, 0.42f, 0.86f, 0.22f};

    // Each time the living count drops to zero.
    Engine::Event<> AreaEmptied;

    static void RegisterTemplate();
    static Engine::SceneObject& Build(Engine::World& world);

    // Before the creation call; the level's parameters set it otherwise.
    void Setup(AlienAreaConfig config) { _areaConfig = std::move(config); }
    const AlienAreaConfig& AreaConfig() const { return _areaConfig; }
    // This area's living aliens, in no particular order.
    const std::vector<Engine::Ref<Alien>>& Aliens() const { return _aliens; }
    int AlienCount() const { return static_cast<int>(_aliens.size()); }

    // On the ground at the centre's height: within Radius, or PanicRadius when `isPanic`.
    Engine::Vector3 GetRandomPoint(bool isPanic) override;
    // Starts the top-up routine, restarting it when it runs; it spawns at once, then every cooldown.
    void StartSpawn();
    void StopSpawn();
    // At most one alien, of the first kind (in random order when set) below its cap.
    bool TrySpawnOneInstance();
    virtual void OnAreaEmpty();

    void ReadLevelParameters(const Engine::JsonReader& parameters) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    // True: the health bars of this area's aliens show even unhurt (a boss's).
    virtual bool ShowsHealthAlways() const { return false; }
    // For the builders of area kinds built on this one: the ground disc this area sizes at creation.
    void SetDisc(Engine::MeshRenderer& disc);

private:
    using FactoryList = std::vector<std::unique_ptr<AlienFactory>>;

    Engine::Routine SpawnProcess();
    void SpawnStartAliens();
    bool TrySpawnFrom(AlienFactory& factory);
    void AlienSpawned(Alien& alien);
    void AlienDied(Alien& alien);

    AlienAreaConfig _areaConfig;
    Engine::RoutineHandle _spawnRoutine;
    FactoryList _alienFactories;   // one per configured kind, in its order
    std::optional<Extensions::RandomOrder<std::unique_ptr<AlienFactory>>> _randomFactories;
    // One per alien spawned and not dead yet; a release back to the pool ends it as well.
    struct DeathWatch {
        const Alien* alien = nullptr;
        Engine::Connection died;
    };

    std::vector<Engine::Ref<Alien>> _aliens;
    std::vector<DeathWatch> _deathWatches;
    Engine::Ref<Engine::MeshRenderer> _disc;
};

} // namespace Gameplay::Characters
