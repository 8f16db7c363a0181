#pragma once
// The tuning of one evolution stage of a pet kind: how far it is from the next stage and what that
// costs, its health and damage multipliers, the windows' pictures, and the distances and leap shape
// its behaviours use. Authored inside the kind's PetSettingsConfig, one per stage.
#include <string>

#include "engine/storage/JsonReader.h"
#include "game/economy/ResourceCost.h"

namespace Gameplay::Characters {

class PetStageData {
public:
    int MinLevelToNextStage() const { return _minLevelToNextStage; }   // -1: no next stage
    const Resources::ResourceCost& CostToUpgrade() const { return _costToUpgrade; }
    float HealthMultiplier() const { return _healthMultiplier; }
    float DamageMultiplier() const { return _damageMultiplier; }

    // Sprite names for the collection, card, team and progress views.
    const std::string& Icon() const { return _icon; }
    const std::string& CardIcon() const { return _cardIcon; }
    const std::string& CardIconBack() const { return _cardIconBack; }
    const std::string& TeamIcon() const { return _teamIcon; }
    const std::string& ProgressBarIcon() const { return _progressBarIcon; }
    const std::string& BlockedProgressBarIcon() const { return _blockedProgressBarIcon; }

    // World units unless told.
    float MinDistanceResistance() const { return _minDistanceResistance; }
    float GivePreyDistance() const { return _givePreyDistance; }
    float StartDistanceToOwner() const { return _startDistanceToOwner; }
    float AggressionDistanceMultiplier() const { return _aggressionDistanceMultiplier; }   // times the leash length
    float AdditionalDistanceToPlayerWhenSolo() const { return _additionalDistanceToPlayerWhenSolo; }
    float MultiplierDistanceBetweenPets() const { return _multiplierDistanceBetweenPets; }
    float JumpHeight() const { return _jumpHeight; }       // the leap's end height, not added to the target's
    float JumpDuration() const { return _jumpDuration; }   // seconds
    float JumpPower() const { return _jumpPower; }         // arc height
    float DistanceToTargetAfterJump() const { return _distanceToTargetAfterJump; }

private:
    friend struct Engine::JsonField<PetStageData>;

    int _minLevelToNextStage = -1;
    Resources::ResourceCost _costToUpgrade;
    float _healthMultiplier = 1.0f;
    float _damageMultiplier = 1.0f;
    std::string _icon;
    std::string _cardIcon;
    std::string _cardIconBack;
    std::string _teamIcon;
    std::string _progressBarIcon;
    std::string _blockedProgressBarIcon;
    float _minDistanceResistance = 1.5f;
    float _givePreyDistance = 1.2f;
    float _startDistanceToOwner = 2.0f;
    float _aggressionDistanceMultiplier = 0.5f;
    float _additionalDistanceToPlayerWhenSolo = 0.0f;
    float _multiplierDistanceBetweenPets = 1.0f;
    float _jumpHeight = 0.6f;
    float _jumpDuration = 0.3f;
    float _jumpPower = 1.0f;
    float _distanceToTargetAfterJump = 0.8f;
};

} // namespace Gameplay::Characters

// Every field optional (its default kept), unknown ones refused; every number within the range a level
// can use (multipliers, distances and the leap's duration never negative).
template <>
struct Engine::JsonField<Gameplay::Characters::PetStageData> {
    static void Read(const JsonReader& node, Gameplay::Characters::PetStageData& data);
};
