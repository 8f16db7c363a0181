/*
 * Turns the authored catalogue document into a PrefabData and refuses one that is wrong. Load
 * opens the document, hands its reader to Read, and then checks that the three keyed tables are
 * complete. Read fills a fresh PrefabData through small helpers, each for one shape of value: a
 * name, a document path, a table keyed by enumeration members, or one element of a list. Faults
 * are raised with Fail on the reader of the field concerned, so that the message can point at it.
 */
#include "game/infrastructure/providers/PrefabData.h"

#include <optional>

#include "engine/base/Format.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/JsonReader.h"
#include "game/infrastructure/AuthoredFields.h"

namespace Gameplay::Providers {

namespace {

using Engine::JsonReader;

// An absent field leaves `value` as it was, while a field that is there but empty is a fault. That
// is what lets an empty name in the catalogue mean "not set".
void ReadName(const JsonReader& field, std::string& value) {
    if (!field.Exists()) return;
    field.Get(value);
    if (value.empty()) field.Fail("expected a template name, found an empty string");
}

// Absence has to be caught here, since ReadName accepts it silently.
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
    // Checked while the catalogue is read, so a mistyped path is found now and not when the data
    // is first wanted. Only the file's presence is tested; its content is not read here.
    if (!Engine::AuthoredData::Exists(value)) {
        field.Fail(Engine::Format("expected the path of an authored document, found \"{0}\" with no file there", value));
    }
}

// An object keyed by member names.
template <typename E>
void ReadKeyedNames(const JsonReader& node, std::string_view name, std::map<E, std::string>& entries, bool documents) {
    for (const auto& [key, field] : node.Object(name).Members()) {
        const std::optional<E> parsed = Infrastructure::EnumKey<E>(field, key);
        // A key that gives no member is not stored. Were two keys to parse to one member, the
        // later value would replace the earlier.
        if (!parsed) continue;
        std::string value;
        if (documents) {
            ReadDocumentPath(field, value);
        } else {
            ReadName(field, value);
        }
        entries[*parsed] = std::move(value);
    }
}

// The game asks the catalogue for every member of E (but `except`): a missing one would only show as
// a log line, and a missing effect or resource, when it is first needed.
template <typename E>
void RequireEveryMember(const JsonReader& node, std::string_view name, const std::map<E, std::string>& entries,
                        std::optional<E> except = std::nullopt) {
    // Gathers all the missing names before failing, so one run shows the whole gap: if Hit and
    // then PetHit are absent, the text grows from "Hit" to "Hit, PetHit". With `except` left at
    // nullopt the comparison below is never true, and no member is let off.
    std::string missing;
    for (const auto& member : Infrastructure::EnumMembers<E>()) {
        if (member.value == except || entries.contains(member.value)) continue;
        missing += missing.empty() ? "" : ", ";
        missing += member.name;
    }
    if (missing.empty()) return;
    node.Field(name).Fail(Engine::Format("expected an entry for every member, missing {0}", missing));
}

// All four fields are required. A second element with the same team and type is accepted here, but
// lookups stop at the first.
CharacterElement ReadCharacterElement(const JsonReader& node) {
    node.RejectUnknownFields({"team", "type", "prefab", "data"});
    CharacterElement::TeamType team{};
    CharacterElement::CharacterType type{};
    std::string prefab;
    std::string data;
    Infrastructure::RequireEnum(node, "team", team);
    Infrastructure::RequireEnum(node, "type", type);
    RequireName(node, "prefab", prefab);
    ReadDocumentPath(node.Field("data"), data);
    return CharacterElement(team, type, std::move(prefab), std::move(data));
}

PetElement ReadPetElement(const JsonReader& node) {
    node.RejectUnknownFields({"type", "stage", "prefab", "captivePrefab"});
    Infrastructure::PetType type{};
    Infrastructure::PetStage stage{};
    std::string prefab;
    std::string captivePrefab;
    Infrastructure::RequireEnum(node, "type", type);
    Infrastructure::RequireEnum(node, "stage", stage);
    RequireName(node, "prefab", prefab);
    RequireName(node, "captivePrefab", captivePrefab);
    return PetElement(type, stage, std::move(prefab), std::move(captivePrefab));
}

} // namespace

PrefabData PrefabData::Load(std::string_view relativePath) {
    const JsonReader reader = Engine::AuthoredData::Open(relativePath);
    PrefabData data = Read(reader);
    // The optional is spelled out because E is deduced from this argument too, and a bare
    // ParticleType would not match std::optional<E>.
    RequireEveryMember(reader, "particlePrefabs", data._particlePrefabs, std::optional(ParticleType::None));
    RequireEveryMember(reader, "resourceData", data._resourceData);
    RequireEveryMember(reader, "petData", data._petData);
    return data;
}

PrefabData PrefabData::Read(const JsonReader& reader) {
    PrefabData data;
    // Comes before the reading so that a misspelt field is refused instead of passing for an
    // absent optional one. A new field has to be added to this list as well as read below.
    reader.RejectUnknownFields({"particlePrefabs", "resourceData", "resourcePrefab", "characterPrefabs", "petData",
                                "petPrefabs", "expPopUp", "upgradeStatPopUp"});
    ReadKeyedNames(reader, "particlePrefabs", data._particlePrefabs, false);
    ReadKeyedNames(reader, "resourceData", data._resourceData, true);
    ReadKeyedNames(reader, "petData", data._petData, true);
    for (const JsonReader& element : reader.Array("characterPrefabs")) {
        data._characterPrefabs.push_back(ReadCharacterElement(element));
    }
    for (const JsonReader& element : reader.Array("petPrefabs")) data._petPrefabs.push_back(ReadPetElement(element));
    ReadName(reader.Field("resourcePrefab"), data._resourcePrefab);
    ReadName(reader.Field("expPopUp"), data._expPopUp);
    ReadName(reader.Field("upgradeStatPopUp"), data._upgradeStatPopUp);
    return data;
}

} // namespace Gameplay::Providers
