/*
 * Turns the authored JSON of each particle type into a registered template that builds a pooled
 * particle object. RegisterTemplates reads the settings of every type but None, then registers one
 * factory per type, and a factory calls Build with its own copy of those settings. Single fields
 * are checked against their bounds as they are read; rules that span several fields, such as burst
 * size against capacity, are checked once all particle fields are in.
 */
#include "game/infrastructure/providers/ParticleEffectTemplate.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/base/Format.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/JsonColorField.h"
#include "engine/storage/JsonReader.h"
#include "game/infrastructure/AuthoredFields.h"
#include "game/infrastructure/PooledParticle.h"
#include "game/infrastructure/ReleaseAfterDelay.h"

namespace Gameplay::Providers {

namespace {

using Engine::JsonReader;
using Engine::ParticleRange;

constexpr std::string_view kTemplatePrefix = "Particle";

// Every particle is simulated and drawn every frame: the counts stay what a phone can draw.
constexpr int kMaxParticles = 1000;
constexpr size_t kMaxBursts = 32;
constexpr Engine::NumberRange kLifetime{0.001, 60.0};   // seconds
constexpr Engine::NumberRange kPositiveSeconds = Infrastructure::AuthoredRange::kPositiveSeconds;
constexpr Engine::NumberRange kSeconds = Infrastructure::AuthoredRange::kSeconds;

// A number for a constant, or [min, max] drawn between, each within `bounds`.
void ReadRange(const JsonReader& node, std::string_view name, ParticleRange& range, Engine::NumberRange bounds) {
    const JsonReader field = node.Field(name);
    if (!field.Exists()) return;
    // Equal ends pass, so [2, 2] acts like the constant 2; [2, 5] is kept as it stands and [5, 2]
    // is reported.
    if (field.Node()->is_array()) {
        std::array<float, 2> ends{range.min, range.max};
        field.Get(ends, bounds);
        if (ends[0] > ends[1]) field.Fail("expected [min, max] with min no more than max");
        range = {ends[0], ends[1]};
        return;
    }
    float value = range.min;
    field.Get(value, bounds);
    range = ParticleRange::Constant(value);
}

// "#rrggbb[aa]" for a constant, or two of them drawn between.
void ReadColor(const JsonReader& node, std::string_view name, Engine::ParticleColorRange& range) {
    const JsonReader field = node.Field(name);
    if (!field.Exists()) return;
    if (field.Node()->is_array()) {
        // Unlike the ends of a number range, two colours have no order to check.
        std::array<Engine::Color, 2> ends{range.min, range.max};
        field.Get(ends);
        range = {ends[0], ends[1]};
        return;
    }
    Engine::Color color = range.min;
    field.Get(color);
    range = {color, color};
}

// Matches the text exactly, case included, and stores the member paired with it. A value that is
// not a string leaves the text empty, matches no choice and so fails the same way as an unknown
// word. The names gathered along the way make up the message, for example "expected one of Local,
// World". An absent or unmatched field leaves the value unchanged.
template <typename E>
void ReadChoice(const JsonReader& node, std::string_view name, E& value,
                std::initializer_list<std::pair<std::string_view, E>> choices) {
    const JsonReader field = node.Field(name);
    if (!field.Exists()) return;
    std::string text;
    if (field.Node()->is_string()) text = field.Node()->get<std::string>();
    std::string names;
    for (const auto& [choice, member] : choices) {
        if (choice == text) {
            value = member;
            return;
        }
        names += names.empty() ? "" : ", ";
        names += choice;
    }
    field.Fail(Engine::Format("expected one of {0}", names));
}

// Only the count must be authored; the other fields have defaults in ParticleBurst. Unknown names
// are rejected, so a misspelt optional field is not silently ignored.
Engine::ParticleBurst ReadBurst(const JsonReader& node) {
    node.RejectUnknownFields({"time", "count", "cycles", "interval"});
    Engine::ParticleBurst burst;
    node.Read("time", burst.time, kSeconds)
        .Required("count", burst.count, {1, kMaxParticles})
        .Read("cycles", burst.cycles, {1, 1000})
        .Read("interval", burst.interval, kPositiveSeconds);
    return burst;
}

// Fills in everything but playOnAwake, which Settings::Read copies from the effect's own flag.
void ReadParticle(const JsonReader& reader, Engine::ParticleSettings& particle) {
    reader.Read("duration", particle.duration, kPositiveSeconds)
        .Read("loop", particle.loop)
        .Read("useUnscaledTime", particle.useUnscaledTime);
    ReadRange(reader, "startLifetime", particle.startLifetime, kLifetime);
    ReadRange(reader, "startSpeed", particle.startSpeed, Infrastructure::AuthoredRange::kSpeed);
    ReadRange(reader, "startSize", particle.startSize, Infrastructure::AuthoredRange::kDistance);
    ReadColor(reader, "startColor", particle.startColor);
    reader.Read("gravityModifier", particle.gravityModifier, {-100.0, 100.0});
    ReadChoice(reader, "simulationSpace", particle.simulationSpace,
               {{"Local", Engine::ParticleSimulationSpace::Local}, {"World", Engine::ParticleSimulationSpace::World}});
    reader.Read("maxParticles", particle.maxParticles, {1, kMaxParticles})
        .Read("rateOverTime", particle.rateOverTime, {0.0, 1000.0});
    // Authored bursts replace the default ones as a whole instead of adding to them: an empty
    // array leaves no bursts, a missing field keeps the defaults.
    if (reader.Has("bursts")) {
        Infrastructure::LimitElements(reader, "bursts", kMaxBursts);
        particle.bursts.clear();
        for (const JsonReader& burst : reader.Array("bursts")) particle.bursts.push_back(ReadBurst(burst));
    }
    ReadChoice(reader, "shape", particle.shape,
               {{"Point", Engine::ParticleShape::Point}, {"Sphere", Engine::ParticleShape::Sphere}, {"Cone", Engine::ParticleShape::Cone}});
    reader.Read("shapeRadius", particle.shapeRadius, Infrastructure::AuthoredRange::kDistance)
        .Read("shapeAngle", particle.shapeAngle, {0.0, 90.0});
}

} // namespace

std::string ParticleEffectTemplate::TemplateName(ParticleType type) {
    return std::string(kTemplatePrefix) + Infrastructure::ToString(type);
}

std::string ParticleEffectTemplate::PathOf(ParticleType type) {
    return "config/particles/" + Infrastructure::ToString(type) + ".json";
}

ParticleEffectTemplate::Settings ParticleEffectTemplate::Settings::Load(ParticleType type) {
    return Read(Engine::AuthoredData::Open(PathOf(type)));
}

ParticleEffectTemplate::Settings ParticleEffectTemplate::Settings::Read(const JsonReader& reader) {
    // This list has to name the fields ReadParticle reads as well: one added there but not here
    // would be rejected as unknown.
    reader.RejectUnknownFields({"playOnAwake", "releaseDelay", "duration", "loop", "useUnscaledTime", "startLifetime",
                                "startSpeed", "startSize", "startColor", "gravityModifier", "simulationSpace",
                                "maxParticles", "rateOverTime", "bursts", "shape", "shapeRadius", "shapeAngle"});
    Settings settings;
    reader.Read("playOnAwake", settings.playOnAwake);
    ReadParticle(reader, settings.particle);
    // The system starts with its pooled item: both play, or neither.
    settings.particle.playOnAwake = settings.playOnAwake;

    // Each burst is compared on its own: with maxParticles 50 a burst of 60 fails, while two
    // bursts of 40 pass even if their particles overlap in time. The check has to follow
    // ReadParticle, which sets both the bursts and the limit.
    for (const Engine::ParticleBurst& burst : settings.particle.bursts) {
        if (burst.count > settings.particle.maxParticles) {
            reader.Field("maxParticles").Fail(Engine::Format("expected room for the largest burst of {0}", burst.count));
        }
    }
    // An authored delay wins, for looping effects too. Without one, a finite effect waits for its
    // whole duration plus the longest lifetime, so that a particle born at the very end can still
    // live out its time: duration 2 with startLifetime [0.5, 1.5] gives 3.5 seconds.
    if (reader.Has("releaseDelay")) {
        reader.Read("releaseDelay", settings.releaseDelay, kPositiveSeconds);
    } else if (settings.particle.loop) {
        reader.Field("releaseDelay").Fail("missing required field: a looping effect never ends by itself");
    } else {
        settings.releaseDelay = settings.particle.duration + settings.particle.startLifetime.max;
    }
    return settings;
}

// Works in two passes, so nothing is registered until the settings of every type have been read.
void ParticleEffectTemplate::RegisterTemplates() {
    std::vector<std::pair<std::string, Settings>> effects;
    for (const auto& member : Infrastructure::EnumMembers<ParticleType>()) {
        if (member.value == ParticleType::None) continue;
        effects.emplace_back(TemplateName(member.value), Settings::Load(member.value));
    }
    for (auto& effect : effects) {
        // Name and settings are captured by value because the factory outlives the local list;
        // building an object later does not read the JSON again.
        Engine::Templates::Register(effect.first, [name = effect.first, settings = effect.second](Engine::World& world) -> Engine::SceneObject& {
            return Build(world, name, settings);
        });
    }
}

Engine::SceneObject& ParticleEffectTemplate::Build(Engine::World& world, std::string_view name, const Settings& settings) {
    // The pooled item's creation call must see its system and release wired.
    return world.Construct([&](Engine::World& building) -> Engine::SceneObject& {
        Engine::SceneObject& root = building.CreateObject(std::string(name));
        // The system, the timed release and the item all sit on the root. ReleaseAfterDelay looks
        // for its item on its own object only, so on a child it would find none and never release
        // the effect.
        auto& particle = root.AddComponent<Engine::ParticleSystem>();
        particle.Settings() = settings.particle;
        auto& release = root.AddComponent<Common::ObjectPool::ReleaseAfterDelay>(settings.releaseDelay);
        auto& item = root.AddComponent<Common::ObjectPool::PooledParticle>(settings.playOnAwake);
        item.SetParticle(&particle);
        item.SetReleaseAfterDelay(&release);
        return root;
    });
}

} // namespace Gameplay::Providers
