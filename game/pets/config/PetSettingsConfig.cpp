/*
 * Loads one pet kind's settings and answers health and damage lookups from them. Read fills the
 * scalar fields and the level curve, then builds the stage map from the members of "stages".
 * GetHealth and GetDamage clamp the level, take the curve's value and scale it by the stage's
 * multiplier. Stage supplies default data when the map lacks the stage, so the lookups need no
 * check of their own.
 */
#include "game/pets/config/PetSettingsConfig.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/base/Log.h"
#include "engine/storage/AuthoredData.h"
#include "game/infrastructure/AuthoredFields.h"
#include "game/pets/PetState.h"

namespace Gameplay::Characters {

std::string PetSettingsConfig::PathOf(PetType type) { return "config/pets/" + Infrastructure::ToString(type) + ".json"; }

std::shared_ptr<const PetSettingsConfig> PetSettingsConfig::Load(std::string_view relativePath) {
    return Read(Engine::AuthoredData::Open(relativePath));
}

std::shared_ptr<const PetSettingsConfig> PetSettingsConfig::Read(const Engine::JsonReader& reader) {
    namespace Range = Infrastructure::AuthoredRange;
    auto config = std::make_shared<PetSettingsConfig>();
    reader.RejectUnknownFields({"name", "ownerTargetStayTime", "jumpDistance", "attackDistance", "deathProcessDuration",
                                "deathRotateSpeed", "stages", "maxLevel", "levelData"});
    reader.Read("name", config->_name)
        .Read("jumpDistance", config->_jumpDistance, Range::kDistance)
        .Read("attackDistance", config->_attackDistance, Range::kDistance)
        .Read("deathRotateSpeed", config->_deathRotateSpeed, Range::kAngularSpeed)
        .Read("levelData", config->_levelData)
        .Read("ownerTargetStayTime", config->_ownerTargetStayTime, Range::kSeconds)
        .Read("deathProcessDuration", config->_deathProcessDuration, Range::kSeconds)
        .Read("maxLevel", config->_maxLevel, {1, PetState::kMaxLevel});

    const Engine::JsonReader stages = reader.Object("stages");
    for (const auto& [key, field] : stages.Members()) {
        const std::optional<PetStage> stage = Infrastructure::EnumKey<PetStage>(field, key);
        // Created anew for each member, so a field left out takes its default and not the previous
        // stage's value.
        PetStageData data;
        field.Get(data);
        // A later member that resolves to the same stage replaces the earlier one.
        if (stage) config->_petStageDictionary.insert_or_assign(*stage, std::move(data));
    }
    return config;
}

const PetStageData& PetSettingsConfig::Stage(PetStage stage) const {
    const auto found = _petStageDictionary.find(stage);
    if (found != _petStageDictionary.end()) return found->second;
    static const PetStageData kFresh;
    // Shared by all configs and keyed by name, so a second config with the same name does not log
    // the same missing stage again.
    static std::set<std::pair<std::string, PetStage>> reported;
    if (reported.emplace(_name, stage).second) {
        Engine::Log::Error("[PetSettingsConfig] " + MainTitle() + " has no stage " + Infrastructure::ToString(stage));
    }
    return kFresh;
}

// With maxLevel 10, level 12 becomes 9 and level -1 becomes 0. The inner max keeps the upper bound
// from dropping below 0.
int PetSettingsConfig::ClampedLevel(int level) const { return std::clamp(level, 0, std::max(0, _maxLevel - 1)); }

float PetSettingsConfig::GetHealth(int level, PetStage stage) const {
    // With the default curve, level 5 and a stage multiplier of 2 give (100 + 10 * 5) * 2 = 300.
    return _levelData.GetLevelHealth(ClampedLevel(level)) * Stage(stage).HealthMultiplier();
}

float PetSettingsConfig::GetDamage(int level, PetStage stage) const {
    return _levelData.GetLevelDamage(ClampedLevel(level)) * Stage(stage).DamageMultiplier();
}

} // namespace Gameplay::Characters
