/*
 * Reads the prefab catalogue from JSON into a PrefabData and checks each entry on the way. Read
 * refuses unknown fields first, then fills the keyed maps, the character and pet lists and the
 * single names. The Require helpers insist on a field, while ReadName accepts its absence, which
 * is how top-level names stay optional although those inside a list element are not. Data
 * documents are only checked for existence here; their content is not opened.
 */
#include "game/infrastructure/providers/PrefabData.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "engine/base/Format.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/JsonReader.h"

namespace Gameplay::Providers {

namespace {

using Engine::JsonReader;

// A misspelt field would silently leave its entries absent.
void RejectUnknown(const JsonReader& node, std::initializer_list<std::string_view> known) {
    for (const auto& [name, field] : node.Members()) {
        if (std::find(known.begin(), known.end(), name) == known.end()) field.Fail("unknown field");
    }
}

// Joins the member names with commas for the error messages, straight from the enumeration, so a
// new member shows up by itself.
template <typename E>
std::string MemberList() {
    std::string names;
    for (const auto& member : Infrastructure::EnumMembers<E>()) {
        names += names.empty() ? "" : ", ";
        names += member.name;
    }
    return names;
}

// Authored by member name ("Player"); the stored number is accepted too.
template <typename E>
void RequireEnum(const JsonReader& node, std::string_view name, E& value) {
    const JsonReader field = node.Field(name);
    if (!field.Exists()) {
        field.Fail("missing required field");
        return;
    }
    // Stays empty when neither form gives a member, so both kinds of wrong value share one error
    // below.
    std::optional<E> parsed;
    if (field.Node()->is_string()) {
        parsed = Infrastructure::ParseEnum<E>(field.Node()->template get<std::string>());
    } else {
        E number = value;
        field.Get(number);
        // A number converts to the enumeration even when no member has that value, so it has to be
        // checked before it is accepted.
        if (Infrastructure::IsDefined(number)) parsed = number;
    }
    if (!parsed) {
        field.Fail(Engine::Format("expected one of {0}", MemberList<E>()));
        return;
    }
    value = *parsed;
}

// Absent is fine and leaves the value as it was, but a name that is present must not be empty.
void ReadName(const JsonReader& field, std::string& value) {
    if (!field.Exists()) return;
    field.Get(value);
    if (value.empty()) field.Fail("expected a template name, found an empty string");
}

void RequireName(const JsonReader& node, std::string_view name, std::string& value) {
    const JsonReader field = node.Field(name);
    if (!field.Exists()) field.Fail("missing required field");
    ReadName(field, value);
}

// The path of a document below the assets folder, which must be there.
void ReadDocumentPath(const JsonReader& field, std::string& value) {
    if (!field.Exists()) {
        field.Fail("missing required field");
        return;
    }
    field.Get(value);
    if (value.empty()) field.Fail("expected the path of an authored document, found an empty string");
    // Checking at load makes a mistyped path fail here, with the field named, and not later when
    // the document is first needed.
    if (!Engine::AuthoredData::Exists(value)) {
        field.Fail(Engine::Format("expected the path of an authored document, found \"{0}\" with no file there", value));
    }
}

// An object keyed by member names.
template <typename E>
void ReadKeyedNames(const JsonReader& node, std::string_view name, std::map<E, std::string>& entries, bool documents) {
    // The key picks the member and the value is a template name or, with `documents` set, a path
    // that must exist.
    for (const auto& [key, field] : node.Object(name).Members()) {
        const auto parsed = Infrastructure::ParseEnum<E>(key);
        if (!parsed) {
            field.Fail(Engine::Format("expected a key that is one of {0}", MemberList<E>()));
            continue;
        }
        std::string value;
        if (documents) {
            ReadDocumentPath(field, value);
        } else {
            ReadName(field, value);
        }
        // Assignment means that a later key for the same member replaces the earlier one.
        entries[*parsed] = std::move(value);
    }
}

CharacterElement ReadCharacterElement(const JsonReader& node) {
    RejectUnknown(node, {"team", "type", "prefab", "data"});
    // The empty braces give RequireEnum a defined starting value, since it copies the current one
    // before reading a number. The element is built only after all four fields have passed.
    CharacterElement::TeamType team{};
    CharacterElement::CharacterType type{};
    std::string prefab;
    std::string data;
    RequireEnum(node, "team", team);
    RequireEnum(node, "type", type);
    RequireName(node, "prefab", prefab);
    ReadDocumentPath(node.Field("data"), data);
    return CharacterElement(team, type, std::move(prefab), std::move(data));
}

PetElement ReadPetElement(const JsonReader& node) {
    RejectUnknown(node, {"type", "stage", "prefab", "captivePrefab"});
    Infrastructure::PetType type{};
    Infrastructure::PetStage stage{};
    std::string prefab;
    std::string captivePrefab;
    RequireEnum(node, "type", type);
    RequireEnum(node, "stage", stage);
    // Both templates are required, so a breed and stage cannot be listed with only its free or
    // only its captive form.
    RequireName(node, "prefab", prefab);
    RequireName(node, "captivePrefab", captivePrefab);
    return PetElement(type, stage, std::move(prefab), std::move(captivePrefab));
}

} // namespace

PrefabData PrefabData::Load(std::string_view relativePath) { return Read(Engine::AuthoredData::Open(relativePath)); }

PrefabData PrefabData::Read(const JsonReader& reader) {
    PrefabData data;
    // This list has to name each field read below; one that is read but not listed would be
    // refused as unknown.
    RejectUnknown(reader, {"particlePrefabs", "resourceData", "resourcePrefab", "characterPrefabs", "petData",
                           "petPrefabs", "expPopUp", "upgradeStatPopUp"});
    ReadKeyedNames(reader, "particlePrefabs", data._particlePrefabs, false);
    ReadKeyedNames(reader, "resourceData", data._resourceData, true);
    ReadKeyedNames(reader, "petData", data._petData, true);
    // Appending keeps the authored order that lookups depend on. Repeated pairs of team and type
    // are not refused here.
    for (const JsonReader& element : reader.Array("characterPrefabs")) {
        data._characterPrefabs.push_back(ReadCharacterElement(element));
    }
    for (const JsonReader& element : reader.Array("petPrefabs")) data._petPrefabs.push_back(ReadPetElement(element));
    // These three may be absent, and their strings then stay empty, which is how the getters
    // report "not set".
    ReadName(reader.Field("resourcePrefab"), data._resourcePrefab);
    ReadName(reader.Field("expPopUp"), data._expPopUp);
    ReadName(reader.Field("upgradeStatPopUp"), data._upgradeStatPopUp);
    return data;
}

} // namespace Gameplay::Providers
