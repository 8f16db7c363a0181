#include "game/pets/config/PetOwnerConfig.h"

#include <algorithm>
#include <utility>

#include "engine/storage/AuthoredData.h"
#include "game/infrastructure/AuthoredFields.h"

namespace Gameplay::Characters {

std::shared_ptr<const PetOwnerConfig> PetOwnerConfig::Load(std::string_view relativePath,
                                                           std::shared_ptr<const PlayerUpgrades> upgrades) {
    return Read(Engine::AuthoredData::Open(relativePath), std::move(upgrades));
}

std::shared_ptr<const PetOwnerConfig> PetOwnerConfig::Read(const Engine::JsonReader& reader,
                                                           std::shared_ptr<const PlayerUpgrades> upgrades) {
    namespace Range = Infrastructure::AuthoredRange;
    auto config = std::make_shared<PetOwnerConfig>();
    reader.RejectUnknownFields({"aggressiveRadiusMultiplier", "sepMaxAcceleration", "maxSepDist", "forwardOffset",
                                "minusSepDistByCount", "backpackData", "petHealInSecond", "maxLevel",
                                "petOwnerLevels"});
    reader.Read("aggressiveRadiusMultiplier", config->_aggressiveRadiusMultiplier, Range::kMultiplier)
        .Read("sepMaxAcceleration", config->_sepMaxAcceleration, Range::kAcceleration)
        .Read("maxSepDist", config->_maxSepDist, Range::kDistance)
        .Read("forwardOffset", config->_forwardOffset, Range::kOffset)
        .Read("minusSepDistByCount", config->_minusSepDistByCount, Range::kDistance);
    reader.Object("backpackData").Get(config->_backpackData);
    reader.Read("petHealInSecond", config->_petHealInSecond, Range::kHealth)
        .Read("maxLevel", config->_maxLevel, {1, kMaxOwnerLevel});
    reader.Read("petOwnerLevels", config->_petOwnerLevels);
    // One entry per owner level, the last one's too: the level bar reads the entry of the level shown.
    const auto needed = static_cast<size_t>(config->_maxLevel);
    if (config->_petOwnerLevels.size() < needed) {
        reader.Field("petOwnerLevels")
            .Fail(Engine::Format("expected an entry for every owner level 0 .. maxLevel - 1: {0} entries, found {1}",
                                 needed, config->_petOwnerLevels.size()));
    }
    config->_playerUpgrades = std::move(upgrades);
    return config;
}

const PetOwnerLevelData& PetOwnerConfig::Level(int level) const {
    static const PetOwnerLevelData kFresh;
    if (_petOwnerLevels.empty()) return kFresh;
    return _petOwnerLevels[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(_petOwnerLevels.size()) - 1))];
}

} // namespace Gameplay::Characters

void Engine::JsonField<Gameplay::Characters::PetOwnerLevelData>::Read(const JsonReader& node,
                                                                      Gameplay::Characters::PetOwnerLevelData& data) {
    node.RejectUnknownFields({"experienceToNextLevel"});
    node.Read("experienceToNextLevel", data._experienceToNextLevel,
              {0.01, Infrastructure::AuthoredRange::kAmount.maximum});
}
