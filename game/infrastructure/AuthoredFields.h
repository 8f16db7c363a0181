#pragma once
// What the strict readers of authored data share beyond Engine::JsonReader: enumerations by member
// name, and the ranges a level can use. Unknown fields (JsonReader::RejectUnknownFields), colours
// (engine/storage/JsonColorField.h) and bounded numbers (JsonReader::Read with a NumberRange) come
// from the engine's reader itself.
//
// The ranges are generous for authoring and tight enough that no value reaches the physics, the
// navigation bake or an allocation a phone cannot take: a level spans a few hundred units, and a
// count is what a phone holds.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Format.h"
#include "engine/storage/JsonReader.h"
#include "game/infrastructure/EnumText.h"

namespace Infrastructure {

namespace AuthoredRange {
inline constexpr Engine::NumberRange kPosition{-250.0, 250.0};   // world units from the level's origin
inline constexpr Engine::NumberRange kOffset{-50.0, 50.0};       // world units from an object's own origin
inline constexpr Engine::NumberRange kLevelSize{0.01, 250.0};    // world units: grounds and obstacles
inline constexpr Engine::NumberRange kRadius{0.05, 100.0};       // world units: zones, areas, triggers
inline constexpr Engine::NumberRange kDistance{0.0, 100.0};      // world units, 0 allowed
inline constexpr Engine::NumberRange kModelSize{0.001, 20.0};    // world units: a part of a model
inline constexpr Engine::NumberRange kScale{0.01, 100.0};        // times the template's own
inline constexpr Engine::NumberRange kAngle{-360.0, 360.0};      // degrees
inline constexpr Engine::NumberRange kSeconds{0.0, 3600.0};
inline constexpr Engine::NumberRange kPositiveSeconds{0.001, 3600.0};
inline constexpr Engine::NumberRange kSpeed{0.0, 100.0};          // world units per second
inline constexpr Engine::NumberRange kAngularSpeed{0.0, 10000.0};  // degrees per second
inline constexpr Engine::NumberRange kAcceleration{0.0, 1000.0};  // world units per second squared
inline constexpr Engine::NumberRange kMultiplier{0.0, 100.0};
inline constexpr Engine::NumberRange kMass{0.001, 10000.0};       // kilograms
inline constexpr Engine::NumberRange kForce{0.0, 100000.0};
inline constexpr Engine::NumberRange kAmount{0.0, 1000000000.0};  // resources, costs, experience
inline constexpr Engine::NumberRange kHealth{0.0, 1000000.0};     // hit points, damage
} // namespace AuthoredRange

// A list whose every element becomes something live (a pet, a cell, an alien) holds at most `maximum`,
// refused before anything is read or built.
inline void LimitElements(const Engine::JsonReader& node, std::string_view name, size_t maximum) {
    const Engine::JsonReader field = node.Field(name);
    const Engine::Json* json = field.Node();
    if (json == nullptr || !json->is_array() || json->size() <= maximum) return;
    field.Fail(Engine::Format("expected at most {0} elements, found {1}", maximum, json->size()));
}

template <NamedEnum E>
std::string MemberList() {
    std::string names;
    for (const auto& member : EnumMembers<E>()) {
        if (!names.empty()) names += ", ";
        names += member.name;
    }
    return names;
}

// The member by name ("Ultra"), or by its stored number; an absent field keeps `value`.
template <NamedEnum E>
void ReadEnumNode(const Engine::JsonReader& field, E& value) {
    const Engine::Json* json = field.Node();
    if (json == nullptr || !field.Ok()) return;
    std::optional<E> parsed;
    if (json->is_string()) {
        parsed = ParseEnum<E>(json->template get<std::string>());
    } else {
        E number = value;
        field.Get(number);
        if (IsDefined(number)) parsed = number;
    }
    if (!parsed) {
        field.Fail(Engine::Format("expected one of {0}, found {1}", MemberList<E>(), Engine::DumpRecord(*json)));
        return;
    }
    value = *parsed;
}

template <NamedEnum E>
void ReadEnum(const Engine::JsonReader& node, std::string_view name, E& value) {
    ReadEnumNode(node.Field(name), value);
}

template <NamedEnum E>
void RequireEnum(const Engine::JsonReader& node, std::string_view name, E& value) {
    const Engine::JsonReader field = node.Field(name);
    if (!field.Exists()) {
        field.Fail("missing required field");
        return;
    }
    ReadEnumNode(field, value);
}

// The member a key of an object keyed by member names stands for; a fault at `field` when none.
template <NamedEnum E>
std::optional<E> EnumKey(const Engine::JsonReader& field, std::string_view key) {
    const std::optional<E> parsed = ParseEnum<E>(key);
    if (!parsed) field.Fail(Engine::Format("expected a key that is one of {0}", MemberList<E>()));
    return parsed;
}

} // namespace Infrastructure
