#pragma once
// Strict reading shared by the pet configurations and templates: unknown fields, enumeration members
// by name (or stored number), bounded numbers and colours. Each fault throws Engine::AuthoringError
// naming the file and the field's JSON pointer.
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/base/Format.h"
#include "engine/math/Color.h"
#include "engine/storage/JsonReader.h"
#include "game/infrastructure/EnumText.h"

namespace Gameplay::Characters::PetConfigReading {

// A misspelt field would silently keep its default.
void RejectUnknown(const Engine::JsonReader& node, std::initializer_list<std::string_view> known);

// Absent keeps `value`; otherwise at least `minimum`.
void ReadAtLeast(const Engine::JsonReader& node, std::string_view name, float& value, float minimum);
void ReadAtLeast(const Engine::JsonReader& node, std::string_view name, int& value, int minimum);
// Absent keeps `value`; otherwise above 0.
void ReadPositive(const Engine::JsonReader& node, std::string_view name, float& value);
void ReadColor(const Engine::JsonReader& node, std::string_view name, Engine::Color& value);

template <Infrastructure::NamedEnum E>
std::string MemberList() {
    std::string names;
    for (const auto& member : Infrastructure::EnumMembers<E>()) {
        if (!names.empty()) names += ", ";
        names += member.name;
    }
    return names;
}

// The member by name ("Ultra"), or by its stored number; a node that is neither fails.
template <Infrastructure::NamedEnum E>
void ReadEnumNode(const Engine::JsonReader& field, E& value) {
    if (!field.Exists()) return;
    if (field.Node()->is_string()) {
        const auto parsed = Infrastructure::ParseEnum<E>(field.Node()->template get<std::string>());
        if (parsed) {
            value = *parsed;
        } else {
            field.Fail(Engine::Format("expected one of {0}", MemberList<E>()));
        }
        return;
    }
    E number = value;
    field.Get(number);
    if (!Infrastructure::IsDefined(number)) {
        field.Fail(Engine::Format("expected one of {0}", MemberList<E>()));
        return;
    }
    value = number;
}

template <Infrastructure::NamedEnum E>
void ReadEnum(const Engine::JsonReader& node, std::string_view name, E& value) {
    ReadEnumNode(node.Field(name), value);
}

} // namespace Gameplay::Characters::PetConfigReading
