/*
 * Fills the static flags from the settings record when the component wakes; Set overwrites all
 * three together.
 */
#include "game/services/settings/MyBuildSettings.h"

#include "game/services/settings/SettingsData.h"
#include "game/services/settings/SettingsJson.h"

namespace Zorvane::Scripts::Settings {

void MyBuildSettings::Set(bool devPanel, bool policies, bool rateUs) {
    _devPanel = devPanel;
    _policies = policies;
    _rateUs = rateUs;
}

void MyBuildSettings::Awake() {
    // Load falls back to a default record, so a missing resource leaves every flag off.
    const GameData::SettingsData settings = SettingsJson::Load<GameData::SettingsData>();
    Set(settings.DevPanel, settings.Policies, settings.RateUs);
}

} // namespace Zorvane::Scripts::Settings
