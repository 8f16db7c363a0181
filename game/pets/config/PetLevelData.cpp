/*
 * Evaluates a pet kind's level curves and fills their constants from JSON. Health and damage are
 * straight lines, while cost adds an exponential term and is forced into int range. The lookups
 * take the level as given; PetSettingsConfig clamps it before asking for health or damage.
 */
#include "game/pets/config/PetLevelData.h"

#include <cmath>

#include "game/pets/config/PetConfigReading.h"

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
    using namespace Gameplay::Characters::PetConfigReading;
    RejectUnknown(node, {"startCost", "costExpMult", "costPowerMult", "costLinearMult", "costResourceType",
                         "startDamage", "damageMult", "startHealth", "healthMult"});
    // The cost terms may be negative, as GetLevelCost bounds the result instead.
    node.Read("startCost", data._startCost)
        .Read("costExpMult", data._costExpMult)
        .Read("costPowerMult", data._costPowerMult)
        .Read("costLinearMult", data._costLinearMult);
    // Health and damage only grow with the level, so no level reads as a dead or healing pet.
    ReadPositive(node, "startHealth", data._startHealth);
    ReadAtLeast(node, "healthMult", data._healthMult, 0.0f);
    ReadAtLeast(node, "startDamage", data._startDamage, 0.0f);
    ReadAtLeast(node, "damageMult", data._damageMult, 0.0f);
    ReadEnum(node, "costResourceType", data._costResourceType);
}
