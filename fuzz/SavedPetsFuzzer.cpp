// The saved pets as the store hands them back ("PlayerSavedPets"), damaged in any way. What reads holds
// only known breeds and stages and levels that are not negative, and the game's next save of it reads
// back as the same pets.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "game/pets/collection/PetCollectionSaver.h"

namespace {

using Gameplay::Characters::PetCollectionSaver;
using Gameplay::Characters::PetSavedData;
using Gameplay::Characters::SavedPets;

bool Valid(const std::vector<PetSavedData>& pets) {
    for (const PetSavedData& pet : pets) {
        if (!Infrastructure::IsDefined(pet.PetType) || !Infrastructure::IsDefined(pet.PetStage)) return false;
        if (pet.PetState.Level < 0) return false;
    }
    return true;
}

bool Same(const std::vector<PetSavedData>& a, const std::vector<PetSavedData>& b) {
    if (a.size() != b.size()) return false;
    for (size_t index = 0; index < a.size(); ++index) {
        if (a[index].PetType != b[index].PetType || a[index].PetStage != b[index].PetStage ||
            a[index].PetState.Level != b[index].PetState.Level) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<SavedPets> saved = PetCollectionSaver::FromRecordText(Fuzz::AsText(data, size));
    if (!saved) return 0;
    FUZZ_CHECK(Valid(saved->TeamPets) && Valid(saved->CollectionPets));

    const std::string written = PetCollectionSaver::ToRecordText(*saved);
    const std::optional<SavedPets> readBack = PetCollectionSaver::FromRecordText(written);
    FUZZ_CHECK(readBack.has_value());
    FUZZ_CHECK(Same(readBack->TeamPets, saved->TeamPets) && Same(readBack->CollectionPets, saved->CollectionPets));
    FUZZ_CHECK(PetCollectionSaver::ToRecordText(*readBack) == written);
    return 0;
}
