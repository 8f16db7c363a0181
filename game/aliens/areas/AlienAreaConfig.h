#pragma once
// The authored tuning of one alien area: how far its aliens spawn and wander, how far they flee, how
// often it tops up, and which alien kinds live there with the most of each alive at once. Level
// layouts give it as the "AlienArea" entry's parameters; read-only once loaded.
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>
#include <string>
#include <vector>

namespace Engine {
class JsonReader;
}

namespace Gameplay::Characters {

// One kind living in an area.
class AlienInArea {
public:
    AlienInArea() = default;
    AlienInArea(std::string alienPrefab, int maxAlienAtTime)
        : _alienPrefab(std::move(alienPrefab)), _maxAlienAtTime(maxAlienAtTime) {}

    const std::string& AlienPrefab() const { return _alienPrefab; }   // a registered alien template
    int MaxAlienAtTime() const { return _maxAlienAtTime; }            // 0 or more

private:
    std::string _alienPrefab;
    int _maxAlienAtTime = 7;
};

class AlienAreaConfig {
public:
    // Every alien is a live body with a navigation agent: an area holds what a phone can run.
    static constexpr int kMaxAliensOfAKind = 30;
    static constexpr size_t kMaxKinds = 8;

    // Strict: "radius", "panicRadius", "spawnCooldown", "randomRespawn", "autoSpawn" and "aliensInArea"
    // (a list of at most kMaxKinds {"alienPrefab", "maxAlienAtTime"}). An unknown field, a radius or
    // cooldown outside the range a level can use, a cap outside 0 to kMaxAliensOfAKind or a template
    // that is not registered throws AuthoringError naming the file and the field. A cap without limit
    // is refused because an area would then grow by one alien every cooldown for as long as the level
    // runs. An absent reader gives the defaults. `ownerFields` are fields of the same object that an
    // area kind built on this one reads itself.
    static AlienAreaConfig Read(const Engine::JsonReader& config, std::initializer_list<std::string_view> ownerFields = {});

    float Radius() const { return _radius; }                 // world units around the centre: spawn and wander
    float PanicRadius() const { return _panicRadius; }       // world units around the centre: flight
    float SpawnCooldown() const { return _spawnCooldown; }   // seconds between top-ups
    bool RandomRespawn() const { return _randomRespawn; }    // top-ups try the kinds in random order
    bool AutoSpawn() const { return _autoSpawn; }            // top-ups run at all
    std::span<const AlienInArea> AliensInArea() const { return _aliensInArea; }

private:
    float _radius = 5.0f;
    float _panicRadius = 7.0f;
    float _spawnCooldown = 2.0f;
    bool _randomRespawn = true;
    bool _autoSpawn = true;
    std::vector<AlienInArea> _aliensInArea;
};

} // namespace Gameplay::Characters
