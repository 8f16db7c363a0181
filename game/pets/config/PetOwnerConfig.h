#pragma once
// The authored tuning of the pet owner ("config/pets/owner.json"): how far the aggression zone reaches,
// how pets keep apart and where a pack gathers, the backpack's look, healing at home, and the owner
// levels. The five upgrade tables are authored in their own documents (PlayerUpgrades) and handed in
// by whoever loads both, so this module never depends on the progression module that depends on it.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/storage/JsonReader.h"
#include "game/economy/PetOwnerBackpackData.h"

namespace Gameplay::Characters {

class PlayerUpgrades;

class PetOwnerLevelData {
public:
    PetOwnerLevelData() = default;
    explicit PetOwnerLevelData(float experienceToNextLevel) : _experienceToNextLevel(experienceToNextLevel) {}

    float ExperienceToNextLevel() const { return _experienceToNextLevel; }

private:
    friend struct Engine::JsonField<PetOwnerLevelData>;

    float _experienceToNextLevel = 100.0f;
};

class PetOwnerConfig {
public:
    static constexpr std::string_view kPath = "config/pets/owner.json";

    // Strict: a missing or malformed document, an unknown or wrong field, or fewer owner levels than
    // MaxLevel throws Engine::AuthoringError naming the file and the field.
    static std::shared_ptr<const PetOwnerConfig> Load(std::string_view relativePath = kPath,
                                                      std::shared_ptr<const PlayerUpgrades> upgrades = nullptr);
    static std::shared_ptr<const PetOwnerConfig> Read(const Engine::JsonReader& reader,
                                                      std::shared_ptr<const PlayerUpgrades> upgrades = nullptr);

    float AggressiveRadiusMultiplier() const { return _aggressiveRadiusMultiplier; }   // times the leash length
    float SepMaxAcceleration() const { return _sepMaxAcceleration; }
    float MaxSepDist() const { return _maxSepDist; }                 // world units
    float ForwardOffset() const { return _forwardOffset; }           // world units ahead of the player
    float MinusSepDistByCount() const { return _minusSepDistByCount; }   // world units per pet on a leash
    const Resources::PetOwnerBackpackData& BackpackData() const { return _backpackData; }
    float PetHealInSecond() const { return _petHealInSecond; }       // health per second at home
    // Null unless the loader handed the tables in.
    const PlayerUpgrades* Upgrades() const { return _playerUpgrades.get(); }
    int MaxLevel() const { return _maxLevel; }   // experience stops at MaxLevel - 1
    const std::vector<PetOwnerLevelData>& Levels() const { return _petOwnerLevels; }
    // The level's entry, clamped into the list; a fresh entry when the list is empty.
    const PetOwnerLevelData& Level(int level) const;

private:
    float _aggressiveRadiusMultiplier = 2.0f;
    float _sepMaxAcceleration = 2.0f;
    float _maxSepDist = 2.0f;
    float _forwardOffset = 1.0f;
    float _minusSepDistByCount = 0.1f;
    Resources::PetOwnerBackpackData _backpackData;
    float _petHealInSecond = 100.0f;
    std::shared_ptr<const PlayerUpgrades> _playerUpgrades;
    int _maxLevel = 15;
    std::vector<PetOwnerLevelData> _petOwnerLevels;
};

} // namespace Gameplay::Characters

// {"experienceToNextLevel": 100}; the field is optional.
template <>
struct Engine::JsonField<Gameplay::Characters::PetOwnerLevelData> {
    static void Read(const JsonReader& node, Gameplay::Characters::PetOwnerLevelData& data);
};
