/*
 * Reads the tuning of each particle effect from JSON, checks it and registers a template that
 * builds the pooled object from it. The small readers at the top share one pattern: an absent
 * field keeps the value already in the settings, and a wrong one fails on the field itself so that
 * the error can name it. Settings::Read runs them first and then checks the rules that span
 * several fields. RegisterTemplates loads every effect before it registers the first, and each
 * registered function later calls Build with its own copy of the settings.
 */
#include "game/infrastructure/providers/ParticleEffectTemplate.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Format.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/JsonReader.h"
#include "game/infrastructure/PooledParticle.h"
#include "game/infrastructure/ReleaseAfterDelay.h"

namespace Gameplay::Providers {

namespace {

using Engine::JsonReader;
using Engine::ParticleRange;

// The prefab catalogue refers to effects by these full template names, so its entries have to
// follow a change of this prefix.
constexpr std::string_view kTemplatePrefix = "Particle";

// A misspelt field would silently keep the engine's default.
void RejectUnknown(const JsonReader& node, std::initializer_list<std::string_view> known) {
    for (const auto& [name, field] : node.Members()) {
        if (std::find(known.begin(), known.end(), name) == known.end()) field.Fail("unknown field");
    }
}

// At least `minimum`, or above it when `above` is set.
bool InRange(float value, float minimum, bool above) { return above ? value > minimum : value >= minimum; }

// Puts into words the test that InRange makes, so the two have to change together.
std::string Bound(float minimum, bool above) {
    return Engine::Format(above ? "above {0}" : "of {0} or more", minimum);
}

// With `above` set the minimum itself is refused: a duration of 0 fails, while a rateOverTime of
// 0, read without it, passes.
void ReadNumber(const JsonReader& node, std::string_view name, float& value, float minimum, bool above) {
    const JsonReader field = node.Field(name);
    if (!field.Exists()) return;
    field.Get(value);
    if (!InRange(value, minimum, above)) field.Fail(Engine::Format("expected a number {0}", Bound(minimum, above)));
}

void ReadCount(const JsonReader& node, std::string_view name, int& value, int minimum) {
    const JsonReader field = node.Field(name);
    if (!field.Exists()) return;
    field.Get(value);
    if (value < minimum) field.Fail(Engine::Format("expected an integer of {0} or more", minimum));
}

// A number for a constant, or [min, max] drawn between.
void ReadRange(const JsonReader& node, std::string_view name, ParticleRange& range, float minimum, bool above) {
    const JsonReader field = node.Field(name);
    if (!field.Exists()) return;
    // Works on a copy, so the caller's range changes only after both checks.
    ParticleRange read = range;
    if (field.Node()->is_array()) {
        std::array<float, 2> ends{range.min, range.max};
        field.Get(ends);
        read = {ends[0], ends[1]};
    } else {
        float value = range.min;
        field.Get(value);
        read = ParticleRange::Constant(value);
    }
    // Testing the lower end is enough, because the next check makes the upper end at least as
    // large. For startLifetime, [0, 2] fails here since 0 is not above 0; for startSpeed, [3, 1]
    // passes here and fails on its order.
    if (!InRange(read.min, minimum, above)) {
        field.Fail(Engine::Format("expected a number or [min, max], each {0}", Bound(minimum, above)));
    } else if (read.min > read.max) {
        field.Fail("expected [min, max] with min no more than max");
    }
    range = read;
}

std::optional<Engine::Color> ParseColor(const JsonReader& field) {
    if (!field.Node()->is_string()) return std::nullopt;
    return Engine::Color::FromHex(field.Node()->get<std::string>());
}

// "#rrggbb[aa]" for a constant, or two of them drawn between.
void ReadColor(const JsonReader& node, std::string_view name, Engine::ParticleColorRange& range) {
    const JsonReader field = node.Field(name);
    if (!field.Exists()) return;
    std::optional<Engine::Color> first;
    std::optional<Engine::Color> last;
    // An array of any other length goes to the single-colour branch, where it is no string, parses
    // to nothing and ends in the error below.
    if (field.Node()->is_array() && field.Node()->size() == 2) {
        const std::vector<JsonReader> ends = field.Elements();
        first = ParseColor(ends[0]);
        last = ParseColor(ends[1]);
    } else {
        first = last = ParseColor(field);
    }
    if (!first || !last) {
        field.Fail("expected a colour as \"#rrggbb\" or \"#rrggbbaa\", or an array of two");
        return;
    }
    range = {*first, *last};
}

template <typename E>
void ReadChoice(const JsonReader& node, std::string_view name, E& value,
                std::initializer_list<std::pair<std::string_view, E>> choices) {
    const JsonReader field = node.Field(name);
    if (!field.Exists()) return;
    std::string text;
    if (field.Node()->is_string()) text = field.Node()->get<std::string>();
    // Collects the names passed over while searching, so the list is complete just when nothing
    // matched: "Global" as a simulation space reports "expected one of Local, World". A value that
    // is no string leaves the text empty and ends there too.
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

Engine::ParticleBurst ReadBurst(const JsonReader& node) {
    RejectUnknown(node, {"time", "count", "cycles", "interval"});
    Engine::ParticleBurst burst;
    ReadNumber(node, "time", burst.time, 0.0f, false);
    // A burst has to state its count; its other fields may fall back on the defaults of
    // ParticleBurst. ReadCount cannot enforce this, as it accepts an absent field.
    if (!node.Has("count")) node.Field("count").Fail("missing required field");
    ReadCount(node, "count", burst.count, 1);
    ReadCount(node, "cycles", burst.cycles, 1);
    ReadNumber(node, "interval", burst.interval, 0.0f, true);
    return burst;
}

void ReadParticle(const JsonReader& reader, Engine::ParticleSettings& particle) {
    ReadNumber(reader, "duration", particle.duration, 0.0f, true);
    reader.Read("loop", particle.loop).Read("useUnscaledTime", particle.useUnscaledTime);
    ReadRange(reader, "startLifetime", particle.startLifetime, 0.0f, true);
    ReadRange(reader, "startSpeed", particle.startSpeed, 0.0f, false);
    ReadRange(reader, "startSize", particle.startSize, 0.0f, false);
    ReadColor(reader, "startColor", particle.startColor);
    reader.Read("gravityModifier", particle.gravityModifier);
    ReadChoice(reader, "simulationSpace", particle.simulationSpace,
               {{"Local", Engine::ParticleSimulationSpace::Local}, {"World", Engine::ParticleSimulationSpace::World}});
    ReadCount(reader, "maxParticles", particle.maxParticles, 1);
    ReadNumber(reader, "rateOverTime", particle.rateOverTime, 0.0f, false);
    if (reader.Has("bursts")) {
        // Authored bursts replace the default list instead of adding to it, so an empty array
        // means no bursts.
        particle.bursts.clear();
        for (const JsonReader& burst : reader.Array("bursts")) particle.bursts.push_back(ReadBurst(burst));
    }
    ReadChoice(reader, "shape", particle.shape,
               {{"Point", Engine::ParticleShape::Point}, {"Sphere", Engine::ParticleShape::Sphere}, {"Cone", Engine::ParticleShape::Cone}});
    ReadNumber(reader, "shapeRadius", particle.shapeRadius, 0.0f, false);
    ReadNumber(reader, "shapeAngle", particle.shapeAngle, 0.0f, false);
    // ReadNumber knows only a lower bound, so the upper one is checked here.
    if (particle.shapeAngle > 90.0f) reader.Field("shapeAngle").Fail("expected an angle from 0 to 90 degrees");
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
    // Covers the fields read here and those read by ReadParticle. A new field has to be added to
    // this list as well as to its reader, or every file that uses it is refused.
    RejectUnknown(reader, {"playOnAwake", "releaseDelay", "duration", "loop", "useUnscaledTime", "startLifetime",
                           "startSpeed", "startSize", "startColor", "gravityModifier", "simulationSpace",
                           "maxParticles", "rateOverTime", "bursts", "shape", "shapeRadius", "shapeAngle"});
    Settings settings;
    reader.Read("playOnAwake", settings.playOnAwake);
    ReadParticle(reader, settings.particle);
    // The system starts with its pooled item: both play, or neither.
    settings.particle.playOnAwake = settings.playOnAwake;

    // Runs once all fields are in, so the order in the file does not matter. Each burst is checked
    // alone: a count of 30 with maxParticles at 20 fails, while two bursts of 15 pass.
    for (const Engine::ParticleBurst& burst : settings.particle.bursts) {
        if (burst.count > settings.particle.maxParticles) {
            reader.Field("maxParticles").Fail(Engine::Format("expected room for the largest burst of {0}", burst.count));
        }
    }
    // Needs the loop flag, duration and lifetime that ReadParticle has filled in.
    if (reader.Has("releaseDelay")) {
        ReadNumber(reader, "releaseDelay", settings.releaseDelay, 0.0f, true);
    } else if (settings.particle.loop) {
        reader.Field("releaseDelay").Fail("missing required field: a looping effect never ends by itself");
    } else {
        // A duration of 1 s with a lifetime of 0.3 to 0.5 s gives a delay of 1.5 s.
        settings.releaseDelay = settings.particle.duration + settings.particle.startLifetime.max;
    }
    return settings;
}

void ParticleEffectTemplate::RegisterTemplates() {
    // Loading and registering are separate passes, so a wrong file throws before any of these
    // templates is registered. A new ParticleType member is picked up by the loop and needs its
    // own file at PathOf.
    std::vector<std::pair<std::string, Settings>> effects;
    for (const auto& member : Infrastructure::EnumMembers<ParticleType>()) {
        if (member.value == ParticleType::None) continue;
        effects.emplace_back(TemplateName(member.value), Settings::Load(member.value));
    }
    for (auto& [name, settings] : effects) {
        // Name and settings are captured by copy because the function outlives the local list.
        Engine::Templates::Register(name, [name, settings](Engine::World& world) -> Engine::SceneObject& {
            return Build(world, name, settings);
        });
    }
}

// The item and the two components it is wired to sit on the same root object. The particle
// settings are copied in, so a change to one built effect does not reach the template's copy.
Engine::SceneObject& ParticleEffectTemplate::Build(Engine::World& world, std::string_view name, const Settings& settings) {
    // The pooled item's creation call must see its system and release wired.
    return world.Construct([&](Engine::World& building) -> Engine::SceneObject& {
        Engine::SceneObject& root = building.CreateObject(std::string(name));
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
