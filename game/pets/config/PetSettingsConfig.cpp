/*
 * Loads one pet kind's tuning and answers health and damage queries from it. Read fills the level
 * curve and the stage dictionary; GetHealth and GetDamage clamp the level, evaluate the curve and
 * multiply by the stage's factor. Stage sits between them and the dictionary and substitutes a
 * default stage for a missing one.
 */
#include "game/pets/config/PetSettingsConfig.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/base/Log.h"
#include "engine/storage/AuthoredData.h"
#include "game/pets/config/PetConfigReading.h"

namespace Gameplay::Characters {

std::string PetSettingsConfig::PathOf(PetType type) { return "config/pets/" + Infrastructure::ToString(type) + ".json"; }

std::shared_ptr<const PetSettingsConfig> PetSettingsConfig::Load(std::string_view relativePath) {
    return Read(Engine::AuthoredData::Open(relativePath));
}

std::shared_ptr<const PetSettingsConfig> PetSettingsConfig::Read(const Engine::JsonReader& reader) {
    using namespace PetConfigReading;
    auto config = std::make_shared<PetSettingsConfig>();
    // Covers the top-level names; the level curve and the stages check their own in their
    // JsonField readers.
    RejectUnknown(reader, {"name", "ownerTargetStayTime", "jumpDistance", "attackDistance", "deathProcessDuration",
                           "deathRotateSpeed", "stages", "maxLevel", "levelData"});
    reader.Read("name", config->_name)
        .Read("jumpDistance", config->_jumpDistance)
        .Read("attackDistance", config->_attackDistance)
        .Read("deathRotateSpeed", config->_deathRotateSpeed)
        .Read("levelData", config->_levelData);
    ReadAtLeast(reader, "ownerTargetStayTime", config->_ownerTargetStayTime, 0.0f);
    ReadAtLeast(reader, "deathProcessDuration", config->_deathProcessDuration, 0.0f);
    ReadAtLeast(reader, "maxLevel", config->_maxLevel, 1);

    const Engine::JsonReader stages = reader.Object("stages");
    if (stages.Exists() && !stages.Node()->is_object()) stages.Fail("expected an object keyed by stage");
    for (const auto& [key, field] : stages.Members()) {
        const auto stage = Infrastructure::ParseEnum<PetStage>(key);
        // The dereference of stage below relies on Fail throwing for a key that does not parse.
        if (!stage) field.Fail(Engine::Format("expected a key that is one of {0}", MemberList<PetStage>()));
        // Declared inside the loop so that a field left out falls back to the class default, not
        // to the previous stage's value.
        PetStageData data;
        field.Get(data);
        // If two keys parse to the same stage, the later one replaces the earlier.
        config->_petStageDictionary.insert_or_assign(*stage, std::move(data));
    }
    return config;
}

const PetStageData& PetSettingsConfig::Stage(PetStage stage) const {
    const auto found = _petStageDictionary.find(stage);
    if (found != _petStageDictionary.end()) return found->second;
    static const PetStageData kFresh;
    // Shared by all configurations, so two loaded under the same name report a missing stage once
    // between them. The second member of emplace's result is true just for the first insertion.
    static std::set<std::pair<std::string, PetStage>> reported;
    if (reported.emplace(_name, stage).second) {
        Engine::Log::Error("[PetSettingsConfig] " + MainTitle() + " has no stage " + Infrastructure::ToString(stage));
    }
    return kFresh;
}

// With the default maxLevel of 1000, level 1500 becomes 999 and level -3 becomes 0. The inner max
// keeps the upper bound from falling below 0.
int PetSettingsConfig::ClampedLevel(int level) const { return std::clamp(level, 0, std::max(0, _maxLevel - 1)); }

// With the default curve, level 5 and a stage multiplier of 2 give (100 + 10 * 5) * 2 = 300. A
// missing stage multiplies by 1, leaving the bare curve.
float PetSettingsConfig::GetHealth(int level, PetStage stage) const {
    return _levelData.GetLevelHealth(ClampedLevel(level)) * Stage(stage).HealthMultiplier();
}

float PetSettingsConfig::GetDamage(int level, PetStage stage) const {
    return _levelData.GetLevelDamage(ClampedLevel(level)) * Stage(stage).DamageMultiplier();
}

} // namespace Gameplay::Characters
