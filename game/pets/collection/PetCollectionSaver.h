#pragma once
// Writes and reads the collection and team as one JSON text under "PlayerSavedPets". Stateless. A text that
// does not parse is kept aside under "PlayerSavedPets.unreadable" rather than lost; entries naming an
// unknown breed or stage are skipped, each with a log line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/pets/collection/PetRecord.h"
#include "game/pets/collection/SavedPets.h"

namespace Gameplay::Characters {

class TeamPetMap;

class PetCollectionSaver {
public:
    static constexpr char kSaveKey[] = "PlayerSavedPets";
    static constexpr char kUnreadableKey[] = "PlayerSavedPets.unreadable";

    // Stores the text and flushes the store, with whatever else is pending, in one transaction.
    void SaveCollectionAndTeam(const std::vector<PetRecord>& collection, const TeamPetMap& team) const;
    // False, with both lists empty, when the key is absent or its text does not parse.
    bool TryLoadCollectionAndTeam(SavedPets& saved) const;

    static SavedPets ToSavedPets(const std::vector<PetRecord>& collection, const TeamPetMap& team);
    // Compact, fields in their stored order.
    static std::string ToRecordText(const SavedPets& saved);
    // Nothing when the text is not a JSON object; a missing list reads as empty.
    static std::optional<SavedPets> FromRecordText(std::string_view text);
};

} // namespace Gameplay::Characters
