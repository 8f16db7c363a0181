/*
 * Builds the pet collection's tuning from a JSON document. Load opens the document and hands its
 * reader to Read, which names the accepted fields first, then takes the numbers with their ranges
 * and the lists with their length limits. Callers receive the result as a shared const object.
 */
#include "game/pets/collection/PetCollectionConfig.h"

#include "engine/storage/AuthoredData.h"
#include "game/infrastructure/AuthoredFields.h"

namespace Gameplay::Characters {

namespace {
// Every team cell can walk a pet on the level at once; a collection is only kept.
constexpr size_t kMaxTeamCells = 32;
constexpr int kMaxCollectionPets = 1000;
} // namespace

std::shared_ptr<const PetCollectionConfig> PetCollectionConfig::Load(std::string_view relativePath) {
    return Read(Engine::AuthoredData::Open(relativePath));
}

std::shared_ptr<const PetCollectionConfig> PetCollectionConfig::Read(const Engine::JsonReader& reader) {
    namespace Range = Infrastructure::AuthoredRange;
    auto config = std::make_shared<PetCollectionConfig>();
    reader.RejectUnknownFields(
        {"maxCollectionPets", "evolutionCompleteDelay", "costs", "startPets", "startCollectionPets"});
    reader.Read("maxCollectionPets", config->_maxCollectionPets, {0, kMaxCollectionPets});
    reader.Read("evolutionCompleteDelay", config->_evolutionCompleteDelay, Range::kSeconds);
    // Lengths are limited before the lists are read further down, so the check comes ahead of
    // converting any element. The start team shares the limit of the team cells.
    Infrastructure::LimitElements(reader, "costs", kMaxTeamCells);
    Infrastructure::LimitElements(reader, "startPets", kMaxTeamCells);
    Infrastructure::LimitElements(reader, "startCollectionPets", kMaxCollectionPets);
    reader.Read("costs", config->_costs);
    reader.Read("startPets", config->_startPets);
    reader.Read("startCollectionPets", config->_startCollectionPets);
    return config;
}

} // namespace Gameplay::Characters
