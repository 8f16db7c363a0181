#include "game/pets/collection/PetCollectionConfig.h"

#include "engine/storage/AuthoredData.h"
#include "game/pets/config/PetConfigReading.h"

namespace Gameplay::Characters {

std::shared_ptr<const PetCollectionConfig> PetCollectionConfig::Load(std::string_view relativePath) {
    return Read(Engine::AuthoredData::Open(relativePath));
}

std::shared_ptr<const PetCollectionConfig> PetCollectionConfig::Read(const Engine::JsonReader& reader) {
    using namespace PetConfigReading;
    auto config = std::make_shared<PetCollectionConfig>();
    RejectUnknown(reader, {"maxCollectionPets", "evolutionCompleteDelay", "costs", "startPets", "startCollectionPets"});
    ReadAtLeast(reader, "maxCollectionPets", config->_maxCollectionPets, 0);
    ReadAtLeast(reader, "evolutionCompleteDelay", config->_evolutionCompleteDelay, 0.0f);
    reader.Read("costs", config->_costs);
    reader.Read("startPets", config->_startPets);
    reader.Read("startCollectionPets", config->_startCollectionPets);
    return config;
}

} // namespace Gameplay::Characters
