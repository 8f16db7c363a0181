/*
 * Keeps a patch of the level populated with aliens. Start builds one factory per configured kind,
 * spawns the first aliens and then runs a routine that tries one more per cooldown. Both paths end
 * in AlienSpawned, which lists the alien, initialises it and watches for its death; AlienDied
 * undoes that and reports when the list runs empty. The configuration has to be in place before
 * Awake and Start, which size the disc and the factories from it.
 */
#include "game/aliens/areas/AlienArea.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "game/aliens/Alien.h"
#include "game/player/characters/Health.h"
#include "game/player/characters/HealthBar.h"

namespace Gameplay::Characters {

namespace {

// The disc lies just above the ground so it never flickers into it.
constexpr float kDiscHeight = 0.015f;

} // namespace

void AlienArea::RegisterTemplate() {
    Engine::Templates::Register(std::string(kTemplateName),
                                [](Engine::World& world) -> Engine::SceneObject& { return Build(world); });
}

Engine::SceneObject& AlienArea::Build(Engine::World& world) {
    return world.Construct([](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& root = w.CreateObject(std::string(kTemplateName));
        auto& area = root.AddComponent<AlienArea>();
        Engine::SceneObject& disc = w.CreateObject("Disc", &root.GetTransform());
        auto& renderer = disc.AddComponent<Engine::MeshRenderer>();
        renderer.SetCastsShadow(false);
        // Wired inside the construction callback, because Awake sizes the disc and gives up when
        // there is none.
        area._disc = renderer;
        return root;
    });
}

void AlienArea::SetDisc(Engine::MeshRenderer& disc) { _disc = disc; }

Engine::Vector3 AlienArea::GetRandomPoint(bool isPanic) {
    const float r = isPanic ? _areaConfig.PanicRadius() : _areaConfig.Radius();
    const Engine::Vector3 s = Engine::Random::InsideUnitSphere();
    // Dropping y flattens the sphere onto the centre's height, so the point is never farther than
    // r but falls near the middle more often than near the rim. With r = 5, a sample of (0.6, 0.5,
    // -0.4) gives an offset of (3, 0, -2).
    return GetTransform().GetPosition() + Engine::Vector3(s.x * r, 0.0f, s.z * r);
}

void AlienArea::StartSpawn() {
    // Stopping first keeps a second call from leaving two routines spawning side by side.
    StopSpawn();
    _spawnRoutine = StartRoutine(SpawnProcess());
}

void AlienArea::StopSpawn() { StopRoutine(_spawnRoutine); }

Engine::Routine AlienArea::SpawnProcess() {
    // Read once: a cooldown changed later applies from the next start.
    const Engine::WaitForSeconds cooldown(_areaConfig.SpawnCooldown());
    while (true) {
        // The attempt's result is ignored: when every kind is at its cap, the next try simply
        // comes one cooldown later.
        TrySpawnOneInstance();
        co_await cooldown;
    }
}

bool AlienArea::TrySpawnOneInstance() {
    // The random order exists only when the area has more than one kind; otherwise the configured
    // order below is used.
    if (_randomFactories && _areaConfig.RandomRespawn()) {
        for (std::unique_ptr<AlienFactory>& factory : *_randomFactories) {
            if (TrySpawnFrom(*factory)) return true;
        }
        return false;
    }
    // any_of stops at the first success, which limits a call to one alien and fills earlier kinds
    // before later ones.
    return std::ranges::any_of(_alienFactories, [this](const auto& factory) { return TrySpawnFrom(*factory); });
}

bool AlienArea::TrySpawnFrom(AlienFactory& factory) {
    Alien* alien = nullptr;
    if (!factory.TryGetInstance(alien)) return false;
    AlienSpawned(*alien);
    return true;
}

void AlienArea::SpawnStartAliens() {
    for (const std::unique_ptr<AlienFactory>& factory : _alienFactories) {
        for (Alien* alien : factory->GetAllInstances()) AlienSpawned(*alien);
    }
}

void AlienArea::AlienSpawned(Alien& alien) {
    _aliens.emplace_back(alien);
    alien.Init(*this);
    // Watches whose connection has ended, as after a release without a death, are swept here so
    // the list does not grow with every reuse of a pooled alien.
    std::erase_if(_deathWatches, [](const DeathWatch& watch) { return !watch.died.IsConnected(); });
    _deathWatches.push_back({&alien, alien.OnDie.Connect(this, &AlienArea::AlienDied)});
    // Aliens come from a shared pool: each spawn says again whether its bar shows at full health.
    if (auto* bar = alien.GetSceneObject().GetComponentInChildren<Gameplay::Characters::HealthBar>(true)) {
        bar->SetHideFull(!ShowsHealthAlways());
    }
}

void AlienArea::AlienDied(Alien& alien) {
    // The first watch still heard for this alien is the one running.
    const auto watch = std::ranges::find_if(
        _deathWatches, [&alien](const DeathWatch& held) { return held.alien == &alien && held.died.IsConnected(); });
    if (watch != _deathWatches.end()) _deathWatches.erase(watch);
    // References to destroyed aliens go too, otherwise they would keep the list from ever reading
    // as empty.
    std::erase_if(_aliens, [&alien](const Engine::Ref<Alien>& held) { return held.Get() == &alien || !held; });
    if (_aliens.empty()) OnAreaEmpty();
}

void AlienArea::OnAreaEmpty() { AreaEmptied.Raise(); }

void AlienArea::ReadLevelParameters(const Engine::JsonReader& parameters) {
    // Without parameters, a configuration given through Setup stays as it is.
    if (parameters.Exists()) _areaConfig = AlienAreaConfig::Read(parameters);
}

void AlienArea::Awake() {
    Engine::MeshRenderer* disc = _disc.Get();
    if (!disc) return;
    disc->SetMesh(GetWorld().System<Engine::RenderSystem>().Primitive(Engine::PrimitiveShape::Disc));
    disc->SetColor(kDiscColor);
    Engine::Transform& transform = disc->GetTransform();
    transform.SetLocalPosition({0.0f, kDiscHeight, 0.0f});
    // The scale spans the whole circle: a radius of 5 gives 10 along x and z.
    const float diameter = _areaConfig.Radius() * 2.0f;
    transform.SetLocalScale({diameter, 1.0f, diameter});
}

void AlienArea::Start() {
    size_t capacity = 0;
    for (const AlienInArea& entry : _areaConfig.AliensInArea()) {
        _alienFactories.push_back(std::make_unique<AlienFactory>(entry.AlienPrefab(), GetSceneObject(),
                                                                 _areaConfig.Radius(), entry.MaxAlienAtTime()));
        // The caps add up to the most aliens expected at once: kinds capped at 3 and 2 reserve 5
        // places.
        capacity += static_cast<size_t>(entry.MaxAlienAtTime());
    }
    _aliens.reserve(capacity);
    // The span views the vector's own storage, so it is taken only once every factory has been
    // added.
    if (_alienFactories.size() > 1) _randomFactories.emplace(std::span(_alienFactories), Engine::SeedSource{});
    SpawnStartAliens();
    if (_areaConfig.AutoSpawn()) StartSpawn();
}

void AlienArea::OnDestroy() {
    StopSpawn();
    // The random order was built over the factory list, so it goes before the list does.
    _randomFactories.reset();
    _alienFactories.clear();
    _deathWatches.clear();
    // The level goes with its area: its living aliens go back to the pool rather than roam the next one.
    for (const Engine::Ref<Alien>& held : _aliens) {
        if (Alien* alien = held.Get()) alien->Release(true);
    }
    _aliens.clear();
}

} // namespace Gameplay::Characters
