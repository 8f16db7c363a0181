#pragma once
// The authored tuning of one pet kind ("config/pets/<Type>.json"), referenced by each pet template of
// that kind and by the catalogue: the idle and death timing, the level curve and one PetStageData per
// evolution stage, with the health and damage lookups built on them. Read-only once loaded.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/JsonReader.h"
#include "game/infrastructure/Enums.h"
#include "game/pets/config/PetLevelData.h"
#include "game/pets/config/PetStageData.h"

namespace Gameplay::Characters {

using PetStageDictionary = std::map<Infrastructure::PetStage, PetStageData>;

class PetSettingsConfig {
public:
    using PetType = Infrastructure::PetType;
    using PetStage = Infrastructure::PetStage;

    static std::string PathOf(PetType type);   // "config/pets/GermanShepherd.json"

    // Strict: a missing or malformed document, an unknown field, a stage that is no PetStage or a
    // number out of range throws Engine::AuthoringError naming the file and the field.
    static std::shared_ptr<const PetSettingsConfig> Load(std::string_view relativePath);
    static std::shared_ptr<const PetSettingsConfig> Read(const Engine::JsonReader& reader);

    const std::string& Name() const { return _name; }
    std::string MainTitle() const { return "Pet Data (" + _name + ")"; }
    float OwnerTargetStayTime() const { return _ownerTargetStayTime; }   // seconds arrived before idling
    float JumpDistance() const { return _jumpDistance; }
    float AttackDistance() const { return _attackDistance; }
    float DeathProcessDuration() const { return _deathProcessDuration; }   // seconds a dying pet shrinks
    float DeathRotateSpeed() const { return _deathRotateSpeed; }
    const PetStageDictionary& Stages() const { return _petStageDictionary; }
    int MaxLevel() const { return _maxLevel; }   // levels run 0 .. MaxLevel - 1
    const PetLevelData& LevelData() const { return _levelData; }

    bool HasStage(PetStage stage) const { return _petStageDictionary.contains(stage); }
    // A stage the kind lacks is an authoring fault: logged once per kind and stage, and read as a
    // freshly created stage so play goes on.
    const PetStageData& Stage(PetStage stage) const;

    int ClampedLevel(int level) const;
    // Health and damage per second (before the owner's capture speed) at a level, clamped, and stage.
    float GetHealth(int level, PetStage stage) const;
    float GetDamage(int level, PetStage stage) const;

private:
    std::string _name;
    float _ownerTargetStayTime = 1.5f;
    float _jumpDistance = 1.5f;
    float _attackDistance = 1.0f;
    float _deathProcessDuration = 0.5f;
    float _deathRotateSpeed = 10.0f;
    PetStageDictionary _petStageDictionary;
    int _maxLevel = 1000;
    PetLevelData _levelData;
};

} // namespace Gameplay::Characters
