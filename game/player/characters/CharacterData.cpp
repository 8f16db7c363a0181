/*
 * Builds a character's tuning from an authored JSON object and hands it out as a shared read-only
 * object. Load opens the document and passes it to Read, which starts from the built-in defaults,
 * reports unknown fields, then overwrites the fields that are present. Enumerations and colours
 * have their own helpers, while numbers are driven by a table. A new field must be named in that
 * table or in kOthers, or the unknown-field check reports it.
 */
#include "game/player/characters/CharacterData.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/base/Format.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/JsonReader.h"

namespace Gameplay::Characters {

namespace {

using Engine::JsonReader;

constexpr std::string_view kType = "type";
constexpr std::string_view kTeam = "team";
constexpr std::string_view kNormalColor = "normalColor";
constexpr std::string_view kDeadColor = "deadColor";

// Enumerations are authored by member name ("Player"); their stored numbers are accepted too.
template <typename E>
void ReadEnum(const JsonReader& node, std::string_view name, E& value) {
    const JsonReader field = node.Field(name);
    if (!field.Exists()) return;
    std::string names;
    for (const auto& member : Infrastructure::EnumMembers<E>()) {
        names += names.empty() ? "" : ", ";
        names += member.name;
    }
    if (field.Node()->is_string()) {
        const auto parsed = Infrastructure::ParseEnum<E>(field.Node()->template get<std::string>());
        if (parsed) {
            value = *parsed;
        } else {
            field.Fail(Engine::Format("expected one of {0}", names));
        }
        return;
    }
    // The number is read into a copy and reaches value only after IsDefined accepts it, so an
    // undefined number cannot replace the default.
    E number = value;
    field.Get(number);
    if (!Infrastructure::IsDefined(number)) {
        field.Fail(Engine::Format("expected one of {0}", names));
        return;
    }
    value = number;
}

void ReadColor(const JsonReader& node, std::string_view name, Engine::Color& value) {
    const JsonReader field = node.Field(name);
    if (!field.Exists()) return;
    std::string text;
    // Anything but a string leaves the text empty and goes through the same parse; value is
    // written only when that parse gives a colour.
    if (field.Node()->is_string()) text = field.Node()->get<std::string>();
    const auto color = Engine::Color::FromHex(text);
    if (!color) {
        field.Fail("expected a colour as \"#rrggbb\" or \"#rrggbbaa\"");
        return;
    }
    value = *color;
}

} // namespace

std::shared_ptr<const CharacterData> CharacterData::Load(std::string_view relativePath) {
    return Read(Engine::AuthoredData::Open(relativePath));
}

const std::shared_ptr<const CharacterData>& CharacterData::Defaults() {
    // Built at the first call, which C++ guarantees happens once even with several threads;
    // callers get a reference to that one pointer.
    static const std::shared_ptr<const CharacterData> defaults = std::make_shared<CharacterData>();
    return defaults;
}

std::shared_ptr<const CharacterData> CharacterData::Read(const JsonReader& reader) {
    struct NumberField {
        std::string_view name;
        float CharacterData::*member;
        bool zeroAllowed;
    };
    // The size has to match the rows: extra rows do not compile, and missing ones would leave
    // entries with an empty name and a null member pointer, which the loop below could not use.
    static constexpr std::array<NumberField, 14> kNumbers = {{
        {"walkSpeed", &CharacterData::_walkSpeed, true},
        {"runSpeed", &CharacterData::_runSpeed, true},
        {"angularSpeed", &CharacterData::_angularSpeed, true},
        {"turnSmoothDuration", &CharacterData::_turnSmoothDuration, true},
        // The slow-down divides by it.
        {"slowDownDuration", &CharacterData::_slowDownDuration, false},
        {"gravityForce", &CharacterData::_gravityForce, true},
        {"deadDuration", &CharacterData::_deadDuration, true},
        {"deadDownDuration", &CharacterData::_deadDownDuration, true},
        {"maxHealth", &CharacterData::_maxHealth, false},
        {"regenerationHealth", &CharacterData::_regenerationHealth, true},
        {"regenerationDelay", &CharacterData::_regenerationDelay, true},
        {"actionInterval", &CharacterData::_actionInterval, true},
        {"farZoneRadius", &CharacterData::_farZoneRadius, true},
        {"stoppingDistance", &CharacterData::_stoppingDistance, true},
    }};
    static constexpr std::array<std::string_view, 4> kOthers = {kType, kTeam, kNormalColor, kDeadColor};

    auto data = std::make_shared<CharacterData>();
    if (!reader.Exists()) return data;
    // A misspelt field would silently keep its default.
    for (const auto& [name, field] : reader.Members()) {
        const bool known = std::ranges::find(kOthers, name) != kOthers.end() ||
                           std::ranges::find(kNumbers, name, &NumberField::name) != kNumbers.end();
        if (!known) field.Fail("unknown field");
    }
    ReadEnum(reader, kType, data->_type);
    ReadEnum(reader, kTeam, data->_team);
    ReadColor(reader, kNormalColor, data->_normalColor);
    ReadColor(reader, kDeadColor, data->_deadColor);
    for (const NumberField& number : kNumbers) {
        const JsonReader field = reader.Field(number.name);
        float& value = (*data).*number.member;
        field.Get(value);
        // An absent field keeps its default unchecked, and once the reader holds an error no
        // further range check is made.
        if (!field.Exists() || !reader.Ok()) continue;
        // Zero is refused where the row says so: slowDownDuration 0 fails, walkSpeed 0 passes, and
        // -1 fails for both.
        if (value < 0.0f || (value == 0.0f && !number.zeroAllowed)) {
            field.Fail(number.zeroAllowed ? "expected a number of at least 0" : "expected a number above 0");
        }
    }
    return data;
}

} // namespace Gameplay::Characters
