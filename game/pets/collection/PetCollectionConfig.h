#pragma once
// The authored tuning of the pet collection ("config/pets/collection.json"): the bound on owned pets, the
// pause before an evolved pet is replaced, the price of each team cell and the pets of a first start.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/storage/JsonReader.h"
#include "game/pets/PetSpawnData.h"
#include "game/pets/collection/CostVariant.h"

namespace Gameplay::Characters {

class PetCollectionConfig {
public:
    static constexpr std::string_view kConfigPath = "config/pets/collection.json";

    PetCollectionConfig() = default;

    // Strict: a missing or malformed document, an unknown field or a value out of range throws
    // Engine::AuthoringError naming the file and the field.
    static std::shared_ptr<const PetCollectionConfig> Load(std::string_view relativePath = kConfigPath);
    static std::shared_ptr<const PetCollectionConfig> Read(const Engine::JsonReader& reader);

    int MaxCollectionPets() const { return _maxCollectionPets; }
    float EvolutionCompleteDelay() const { return _evolutionCompleteDelay; }   // seconds
    // One per team cell, in cell order.
    const std::vector<CostVariant>& Costs() const { return _costs; }
    const std::vector<PetSpawnData>& StartPets() const { return _startPets; }
    const std::vector<PetSpawnData>& StartCollectionPets() const { return _startCollectionPets; }

    // For code-built configurations (tests, tools).
    void SetMaxCollectionPets(int count) { _maxCollectionPets = count; }
    void SetEvolutionCompleteDelay(float seconds) { _evolutionCompleteDelay = seconds; }
    void SetCosts(std::vector<CostVariant> costs) { _costs = std::move(costs); }
    void SetStartPets(std::vector<PetSpawnData> pets) { _startPets = std::move(pets); }
    void SetStartCollectionPets(std::vector<PetSpawnData> pets) { _startCollectionPets = std::move(pets); }

private:
    int _maxCollectionPets = 8;
    float _evolutionCompleteDelay = 0.5f;
    std::vector<CostVariant> _costs;
    std::vector<PetSpawnData> _startPets;
    std::vector<PetSpawnData> _startCollectionPets;
};

} // namespace Gameplay::Characters
