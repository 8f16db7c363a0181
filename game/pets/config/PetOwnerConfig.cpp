/*
 * Turns the owner document into a PetOwnerConfig: Load opens it and passes the reader to Read,
 * which refuses unknown fields, reads bounded values over the defaults and then checks the level
 * list against maxLevel. The result is handed out as a pointer to const. Level looks entries up by
 * clamped index, and the JsonField specialisation at the end reads one entry of the list.
 */
#include "game/pets/config/PetOwnerConfig.h"

#include <algorithm>
#include <utility>

#include "engine/storage/AuthoredData.h"
#include "game/pets/config/PetConfigReading.h"

namespace Gameplay::Characters {

std::shared_ptr<const PetOwnerConfig> PetOwnerConfig::Load(std::string_view relativePath,
                                                           std::shared_ptr<const PlayerUpgrades> upgrades) {
    return Read(Engine::AuthoredData::Open(relativePath), std::move(upgrades));
}

std::shared_ptr<const PetOwnerConfig> PetOwnerConfig::Read(const Engine::JsonReader& reader,
                                                           std::shared_ptr<const PlayerUpgrades> upgrades) {
    using namespace PetConfigReading;
    auto config = std::make_shared<PetOwnerConfig>();
    RejectUnknown(reader, {"aggressiveRadiusMultiplier", "sepMaxAcceleration", "maxSepDist", "forwardOffset",
                           "minusSepDistByCount", "backpackData", "petHealInSecond", "maxLevel", "petOwnerLevels"});
    ReadAtLeast(reader, "aggressiveRadiusMultiplier", config->_aggressiveRadiusMultiplier, 0.0f);
    ReadAtLeast(reader, "sepMaxAcceleration", config->_sepMaxAcceleration, 0.0f);
    ReadAtLeast(reader, "maxSepDist", config->_maxSepDist, 0.0f);
    // Read without a lower bound, unlike its neighbours, so a negative offset is accepted.
    reader.Read("forwardOffset", config->_forwardOffset);
    ReadAtLeast(reader, "minusSepDistByCount", config->_minusSepDistByCount, 0.0f);
    // The list above names only backpackData itself, so the nested fields need a list of their
    // own.
    const Engine::JsonReader backpack = reader.Object("backpackData");
    RejectUnknown(backpack, {"maxBlendShapeBackpack", "blendShapeBackpackUpDuration", "blendShapeBackpackReturnDuration"});
    backpack.Get(config->_backpackData);
    ReadAtLeast(reader, "petHealInSecond", config->_petHealInSecond, 0.0f);
    // At least 1, which keeps the cast to size_t below from wrapping and makes an empty level list
    // fail.
    ReadAtLeast(reader, "maxLevel", config->_maxLevel, 1);
    reader.Read("petOwnerLevels", config->_petOwnerLevels);
    // One entry per owner level, the last one's too: the level bar reads the entry of the level shown.
    const auto needed = static_cast<size_t>(config->_maxLevel);
    // With maxLevel 15, 14 entries fail and 16 pass; the surplus entry stays in the list and Level
    // can return it.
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
    // With 15 entries, level -3 gives entry 0 and level 20 gives entry 14. The empty list has to
    // return earlier, because the upper bound would be -1 and clamp requires it not to lie below
    // the lower one.
    return _petOwnerLevels[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(_petOwnerLevels.size()) - 1))];
}

} // namespace Gameplay::Characters

void Engine::JsonField<Gameplay::Characters::PetOwnerLevelData>::Read(const JsonReader& node,
                                                                      Gameplay::Characters::PetOwnerLevelData& data) {
    Gameplay::Characters::PetConfigReading::RejectUnknown(node, {"experienceToNextLevel"});
    Gameplay::Characters::PetConfigReading::ReadPositive(node, "experienceToNextLevel", data._experienceToNextLevel);
}
