/*
 * Runs a loop that waits out a cooldown and then tries to place one resource object at a random
 * offset around a spawn point, as long as fewer than the limit still lie there. Each drop is kept
 * in _resources together with its connections to OnTaken and OnRelease, and their handlers remove
 * the entry again, so a place frees when the object leaves. Setup supplies the parts and the
 * starting settings, and level parameters can then overwrite the settings and the dropped kind.
 */
#include "game/economy/falling/FallResourcesSpawner.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/storage/JsonReader.h"
#include "game/economy/ResourceCatalogue.h"
#include "game/economy/objects/Resource.h"
#include "game/economy/objects/ResourceObjects.h"
#include "game/infrastructure/AuthoredFields.h"

namespace Gameplay::Resources {

namespace {

// The spawn point stands this much above the offset sphere, so no drop starts inside the ground.
constexpr float kDropClearance = 0.5f;

} // namespace

void FallResourcesSpawner::RegisterTemplate() {
    Engine::Templates::Register(std::string(kTemplateName), [](Engine::World& world) -> Engine::SceneObject& {
        return Build(world);
    });
}

Engine::SceneObject& FallResourcesSpawner::Build(Engine::World& world) {
    return world.Construct([](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& root = w.CreateObject(std::string(kTemplateName));
        Engine::SceneObject& point = w.CreateObject(std::string(kSpawnPointName), &root.GetTransform());
        auto& spawner = root.AddComponent<FallResourcesSpawner>();
        Settings settings;
        // With the default radius of 1 the point sits 1.5 units up, so the lowest possible drop
        // starts 0.5 above the root.
        point.GetTransform().SetLocalPosition(Engine::Vector3(0.0f, settings.randomOffsetRadius + kDropClearance, 0.0f));
        spawner.Setup({.spawnPoint = &point.GetTransform(), .preferredResource = nullptr}, settings);
        return root;
    });
}

void FallResourcesSpawner::Setup(const Parts& parts, const Settings& settings) {
    _spawnPoint = parts.spawnPoint ? &parts.spawnPoint->GetSceneObject() : nullptr;
    _preferredResource = parts.preferredResource;
    _settings = settings;
}

void FallResourcesSpawner::ReadLevelParameters(const Engine::JsonReader& parameters) {
    if (!parameters.Exists()) parameters.Fail("expected the parameters, with the dropped \"resource\"");
    parameters.RejectUnknownFields({"resource", "maxCount", "autoSpawnActive", "spawnCooldown", "randomOffsetRadius"});
    if (!parameters.Has("resource")) parameters.Field("resource").Fail("missing required field");
    ResourceCatalogue::Read(parameters, "resource", _preferredResource);
    parameters.Read("maxCount", _settings.maxCount)
        .Read("autoSpawnActive", _settings.autoSpawnActive)
        .Read("spawnCooldown", _settings.spawnCooldown)
        .Read("randomOffsetRadius", _settings.randomOffsetRadius);
    // The range checks run only while no error was reported, so a value that failed to read is not
    // judged a second time.
    if (parameters.Ok() && _settings.maxCount < 0) parameters.Field("maxCount").Fail("expected 0 or more");
    // Written as a negated comparison so that a NaN fails as well.
    if (parameters.Ok() && !(_settings.spawnCooldown > 0.0f)) {
        parameters.Field("spawnCooldown").Fail("expected a number of seconds above 0");
    }
    if (parameters.Ok() && _settings.randomOffsetRadius < 0.0f) {
        parameters.Field("randomOffsetRadius").Fail("expected 0 or more");
    }
    // Spawn points of this template's own making rise with the sphere, so a drop never starts underground.
    Engine::SceneObject* point = _spawnPoint.Get();
    // Only a direct child of the spawner is moved; a spawn point placed elsewhere keeps its
    // position. A radius of 1.5 puts the child at a height of 2.
    if (point && point->GetTransform().GetParent() == &GetTransform()) {
        point->GetTransform().SetLocalPosition(Engine::Vector3(0.0f, _settings.randomOffsetRadius + kDropClearance, 0.0f));
    }
}

// The first attempt comes one full cooldown after this, since the routine waits before it tries.
void FallResourcesSpawner::Start() { _spawnRoutine = StartRoutine(SpawnRoutine()); }

// The entries hold connections whose handlers capture this, so they go with the spawner. The
// objects themselves are not released here.
void FallResourcesSpawner::OnDestroy() { _resources.clear(); }

Engine::Routine FallResourcesSpawner::SpawnRoutine() {
    while (true) {
        // Settings are read afresh on each turn: switching autoSpawnActive off skips drops while
        // the loop keeps running. A failed attempt is not made up for later.
        co_await Engine::WaitForSeconds(_settings.spawnCooldown);
        if (_settings.autoSpawnActive) TrySpawn();
    }
}

int FallResourcesSpawner::LyingCount() const {
    return static_cast<int>(std::ranges::count_if(_resources, [](const Dropped& dropped) { return static_cast<bool>(dropped.resource); }));
}

Resource* FallResourcesSpawner::NearestLying(Engine::Vector3 from) const {
    Resource* nearest = nullptr;
    float best = 0.0f;
    for (const Dropped& dropped : _resources) {
        Resource* resource = dropped.resource.Get();
        if (!resource) continue;
        Engine::Vector3 offset = resource->GetTransform().GetPosition() - from;
        // Height is ignored, so an object still falling is measured by the ground below it.
        offset.y = 0.0f;
        const float distance = Engine::Magnitude(offset);
        // The first live object is accepted whatever its distance; on a tie the earlier drop stays
        // chosen.
        if (nearest && distance >= best) continue;
        nearest = resource;
        best = distance;
    }
    return nearest;
}

bool FallResourcesSpawner::TrySpawn() {
    Prune();
    if (LyingCount() >= _settings.maxCount || !_preferredResource) return false;
    Engine::SceneObject* point = _spawnPoint ? _spawnPoint.Get() : &GetSceneObject();
    // The offset is a full sphere: around a point at height 1.5 with radius 1, drops start between
    // 0.5 and 2.5.
    const Engine::Vector3 position =
        point->GetTransform().GetPosition() + Engine::Random::InsideUnitSphere() * _settings.randomOffsetRadius;
    Resource* resource = ResourceObjects::Take(*_preferredResource, position, &point->GetTransform());
    if (!resource) return false;
    resource->Fall();
    Dropped dropped;
    dropped.resource = resource;
    // Taken by anything (a flight, a warp) or handed back to the pool, it no longer lies here.
    dropped.leaving += resource->OnTaken.Connect([this](Resource& taken) { Forget(taken); });
    // The entry owns both connections, so forgetting the object drops them together.
    dropped.leaving += resource->OnRelease.Connect([this, resource] { Forget(*resource); });
    _resources.push_back(std::move(dropped));
    return true;
}

void FallResourcesSpawner::Forget(Resource& resource) {
    // Matched by address. An object no longer listed is ignored, so hearing of the same departure
    // twice does no harm.
    auto found = std::ranges::find_if(_resources, [&resource](const Dropped& dropped) {
        return dropped.resource.Get() == &resource;
    });
    if (found != _resources.end()) _resources.erase(found);
}

void FallResourcesSpawner::Prune() {
    std::erase_if(_resources, [](const Dropped& dropped) { return !dropped.resource; });
}

} // namespace Gameplay::Resources
