#pragma once
// The level curve of one pet kind: what a level-up costs and how health and damage per second grow
// with the level. Authored inside the kind's PetSettingsConfig under "levelData".
#include "engine/storage/JsonReader.h"
#include "game/infrastructure/Enums.h"

namespace Gameplay::Characters {

class PetLevelData {
public:
    using ResourceType = Infrastructure::Enums::ResourceType;

    // The largest single-precision value below 2^31: a cost never overflows an int.
    static constexpr float kMaxCost = 2147482624.0f;

    int StartCost() const { return _startCost; }
    float CostExpMult() const { return _costExpMult; }
    float CostPowerMult() const { return _costPowerMult; }
    float CostLinearMult() const { return _costLinearMult; }
    ResourceType CostResource() const { return _costResourceType; }
    float StartDamage() const { return _startDamage; }   // damage per second at level 0
    float DamageMult() const { return _damageMult; }     // damage per second added per level
    float StartHealth() const { return _startHealth; }
    float HealthMult() const { return _healthMult; }

    // No clamping and no stage: the bare curve.
    float GetLevelHealth(int level) const;
    float GetLevelDamage(int level) const;
    // expMult * e^(powerMult * level) + startCost + linearMult * level in single precision, at least 1,
    // at most kMaxCost, truncated.
    int GetLevelCost(int level) const;

private:
    friend struct Engine::JsonField<PetLevelData>;

    int _startCost = 10;
    float _costExpMult = 1.0f;
    float _costPowerMult = 1.0f;
    float _costLinearMult = 1.0f;
    ResourceType _costResourceType = ResourceType::Money;
    float _startDamage = 10.0f;
    float _damageMult = 1.0f;
    float _startHealth = 100.0f;
    float _healthMult = 10.0f;
};

} // namespace Gameplay::Characters

// {"startCost": 10, "costExpMult": 1, ..., "costResourceType": "Money", "startHealth": 100, "healthMult": 10};
// every field optional, unknown ones refused.
template <>
struct Engine::JsonField<Gameplay::Characters::PetLevelData> {
    static void Read(const JsonReader& node, Gameplay::Characters::PetLevelData& data);
};
