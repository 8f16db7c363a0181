#include "game/pets/config/PetLevelData.h"

#include <cmath>

#include "game/infrastructure/AuthoredFields.h"

namespace Gameplay::Characters {

float PetLevelData::GetLevelHealth(int level) const { return _startHealth + _healthMult * static_cast<float>(level); }

float PetLevelData::GetLevelDamage(int level) const { return _startDamage + _damageMult * static_cast<float>(level); }

int PetLevelData::GetLevelCost(int level) const {
    const auto levelValue = static_cast<float>(level);
    // A zero factor drops the term even where the exponential overflows (0 * inf would be NaN).
    const float exponential = _costExpMult == 0.0f ? 0.0f : _costExpMult * std::exp(_costPowerMult * levelValue);
    // With the default constants, level 0 costs 1 + 10 + 0 = 11, and level 3 costs 20.09 + 10 + 3
    // = 33.09, truncated to 33.
    const float cost = exponential + static_cast<float>(_startCost) + _costLinearMult * levelValue;
    if (std::isnan(cost)) return static_cast<int>(kMaxCost);
    if (cost < 1.0f) return 1;
    // Infinity also ends at kMaxCost here; converting an out-of-range float to int is undefined
    // behaviour.
    return static_cast<int>(cost < kMaxCost ? cost : kMaxCost);
}

} // namespace Gameplay::Characters

void Engine::JsonField<Gameplay::Characters::PetLevelData>::Read(const JsonReader& node,
                                                                 Gameplay::Characters::PetLevelData& data) {
    namespace Range = Infrastructure::AuthoredRange;
    node.RejectUnknownFields({"startCost", "costExpMult", "costPowerMult", "costLinearMult", "costResourceType",
                              "startDamage", "damageMult", "startHealth", "healthMult"});
    // The cost saturates at kMaxCost, so its factors only need to stay numbers.
    node.Read("startCost", data._startCost, {-Range::kAmount.maximum, Range::kAmount.maximum})
        .Read("costExpMult", data._costExpMult, {-Range::kAmount.maximum, Range::kAmount.maximum})
        .Read("costPowerMult", data._costPowerMult, {-100.0, 100.0})
        .Read("costLinearMult", data._costLinearMult, {-Range::kAmount.maximum, Range::kAmount.maximum});
    // Health and damage only grow with the level, so no level reads as a dead or healing pet.
    node.Read("startHealth", data._startHealth, {0.01, Range::kHealth.maximum})
        .Read("healthMult", data._healthMult, Range::kHealth)
        .Read("startDamage", data._startDamage, Range::kHealth)
        .Read("damageMult", data._damageMult, Range::kHealth);
    Infrastructure::ReadEnum(node, "costResourceType", data._costResourceType);
}
