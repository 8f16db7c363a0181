/*
 * Turns the team and the collection into one JSON text in PlayerPrefs, and back. Saving copies the
 * records into SavedPets and writes that as an object with two lists; loading walks the same shape
 * in reverse and drops single entries it cannot understand. A skipped flag travels up by reference
 * from the list reader to TryLoadCollectionAndTeam, which then keeps the raw text under a second
 * key before a later save can replace it.
 */
#include "game/pets/collection/PetCollectionSaver.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/infrastructure/EnumText.h"
#include "game/pets/collection/TeamPetMap.h"

namespace Gameplay::Characters {

namespace {

constexpr std::string_view kRecordName = "The saved pets";

Engine::Json ToJson(const PetSavedData& pet) {
    Engine::Json json = Engine::Json::object();
    // Breed and stage are stored as their enum numbers, so renumbering an enumerator would change
    // what existing saves mean. ReadPet looks up these same field names.
    json["PetType"] = static_cast<std::int64_t>(pet.PetType);
    json["PetStage"] = static_cast<std::int64_t>(pet.PetStage);
    Engine::Json state = Engine::Json::object();
    state["Level"] = static_cast<std::int64_t>(pet.PetState.Level);
    json["PetState"] = std::move(state);
    return json;
}

Engine::Json ToJson(const std::vector<PetSavedData>& pets) {
    Engine::Json list = Engine::Json::array();
    for (const PetSavedData& pet : pets) list.push_back(ToJson(pet));
    return list;
}

std::optional<std::int64_t> IntegerField(const Engine::Json& object, std::string_view name) {
    // An absent field and one of the wrong type, such as a string, both give nullopt.
    const auto found = object.find(name);
    if (found == object.end() || !found->is_number_integer()) return std::nullopt;
    return found->get<std::int64_t>();
}

template <Infrastructure::NamedEnum E>
std::optional<E> EnumField(const Engine::Json& object, std::string_view name) {
    const std::optional<std::int64_t> number = IntegerField(object, name);
    // The range is checked before the cast: 4294967296 narrowed to 32 bits would become 0 and
    // could pass for a defined value.
    if (!number || *number < INT32_MIN || *number > INT32_MAX) return std::nullopt;
    const auto value = static_cast<E>(*number);
    if (!Infrastructure::IsDefined(value)) return std::nullopt;
    return value;
}

// An entry that names no known breed and stage is skipped (logged), so the rest of the pets survive.
std::optional<PetSavedData> ReadPet(const Engine::Json& json, std::string_view list, size_t index) {
    const auto skip = [&](std::string_view why) -> std::optional<PetSavedData> {
        Engine::Log::Warning(Engine::Format("[PetCollection] Skipped saved pet {0} of {1}: {2}: {3}", index, list, why,
                                            Engine::DumpRecord(json)));
        return std::nullopt;
    };
    if (!json.is_object()) return skip("not an object");
    PetSavedData pet;
    const auto type = EnumField<Infrastructure::PetType>(json, "PetType");
    if (!type) return skip("unknown breed");
    const auto stage = EnumField<Infrastructure::PetStage>(json, "PetStage");
    if (!stage) return skip("unknown stage");
    pet.PetType = *type;
    pet.PetStage = *stage;
    const auto state = json.find("PetState");
    if (state != json.end() && state->is_object()) {
        const std::optional<std::int64_t> level = IntegerField(*state, "Level");
        // A missing, zero, negative or too large level does not cost the player the pet: with -3
        // the entry is still returned, at PetState's default level, and does not count as skipped.
        if (level && *level > 0 && *level <= INT32_MAX) pet.PetState.Level = static_cast<int>(*level);
    }
    return pet;
}

// A missing list, or one that is no array, reads as empty.
std::vector<PetSavedData> ReadPets(const Engine::Json& record, std::string_view list, bool& skipped) {
    std::vector<PetSavedData> pets;
    const auto found = record.find(list);
    if (found == record.end()) return pets;
    if (!found->is_array()) {
        // The flag is only ever raised here, never cleared, so one variable can gather the result
        // of both lists; the caller starts it at false.
        skipped = true;
        Engine::Log::Warning(Engine::Format("[PetCollection] Skipped the saved {0}: not a list.", list));
        return pets;
    }
    pets.reserve(found->size());
    for (size_t index = 0; index < found->size(); ++index) {
        // The index is the position in the saved array, not in the result. Of three entries with
        // an unknown breed in the middle, the log names 1 and the other two are returned in order.
        if (std::optional<PetSavedData> pet = ReadPet((*found)[index], list, index)) {
            pets.push_back(*pet);
        } else {
            skipped = true;
        }
    }
    return pets;
}

std::optional<SavedPets> ReadRecord(std::string_view text, bool& skipped) {
    std::optional<Engine::Json> record = Engine::ParseRecord(text, kRecordName);
    // Only text that does not parse, or whose root is no object, fails as a whole; "{}" succeeds
    // with two empty lists.
    if (!record || !record->is_object()) return std::nullopt;
    SavedPets saved;
    saved.TeamPets = ReadPets(*record, "TeamPets", skipped);
    saved.CollectionPets = ReadPets(*record, "CollectionPets", skipped);
    return saved;
}

// Holds one text at a time: a later call replaces the earlier copy.
void KeepAside(const std::string& text) { Engine::PlayerPrefs::SetString(PetCollectionSaver::kUnreadableKey, text); }

} // namespace

SavedPets PetCollectionSaver::ToSavedPets(const std::vector<PetRecord>& collection, const TeamPetMap& team) {
    SavedPets saved;
    saved.TeamPets.reserve(static_cast<size_t>(team.Count()));
    for (const TeamPetMap::Entry& entry : team) {
        // State is dereferenced unchecked, so every record must own one. It is copied by value,
        // which leaves the snapshot independent of later level changes.
        saved.TeamPets.push_back(PetSavedData{entry.Record->Type, entry.Record->Stage, *entry.Record->State});
    }
    saved.CollectionPets.reserve(collection.size());
    for (const PetRecord& record : collection) {
        saved.CollectionPets.push_back(PetSavedData{record->Type, record->Stage, *record->State});
    }
    return saved;
}

std::string PetCollectionSaver::ToRecordText(const SavedPets& saved) {
    Engine::Json record = Engine::Json::object();
    record["TeamPets"] = ToJson(saved.TeamPets);
    record["CollectionPets"] = ToJson(saved.CollectionPets);
    return Engine::DumpRecord(record);
}

std::optional<SavedPets> PetCollectionSaver::FromRecordText(std::string_view text) {
    // The flag is dropped here, so callers learn of skipped entries only through the log.
    bool skipped = false;
    return ReadRecord(text, skipped);
}

void PetCollectionSaver::SaveCollectionAndTeam(const std::vector<PetRecord>& collection, const TeamPetMap& team) const {
    Engine::PlayerPrefs::SetString(kSaveKey, ToRecordText(ToSavedPets(collection, team)));
    Engine::PlayerPrefs::RequestSave();
}

bool PetCollectionSaver::TryLoadCollectionAndTeam(SavedPets& saved) const {
    // Cleared first, so a false return leaves empty lists instead of the caller's old content.
    saved = SavedPets{};
    // No key means nothing was ever saved: false without a log entry or a kept copy.
    if (!Engine::PlayerPrefs::HasKey(kSaveKey)) return false;
    const std::string text = Engine::PlayerPrefs::GetString(kSaveKey);
    bool skipped = false;
    std::optional<SavedPets> read = ReadRecord(text, skipped);
    if (!read) {
        KeepAside(text);
        Engine::Log::Error(Engine::Format("[PetCollection] The saved pets could not be read; the text is kept under "
                                          "\"{0}\" and the game starts with the start pets.",
                                          kUnreadableKey));
        return false;
    }
    if (skipped) {
        // The next save drops what was skipped; the text as it was stays readable by hand.
        KeepAside(text);
        Engine::Log::Warning(Engine::Format("[PetCollection] Some saved pets were skipped; the saved text is kept under \"{0}\".",
                                            kUnreadableKey));
    }
    // True even when both lists are empty, so a player who saved no pets is told apart from one
    // without a save.
    saved = std::move(*read);
    return true;
}

} // namespace Gameplay::Characters
