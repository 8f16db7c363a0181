/*
 * Keeps the vibration switch as an integer: an absent key reads as on, a stored value other than 1
 * as off.
 */
#include "game/infrastructure/saving/Settings.h"

#include "engine/storage/PlayerPrefs.h"

namespace Infrastructure {

bool Settings::VibrationEnabled() { return Engine::PlayerPrefs::GetInt(VibrationKey, 1) == 1; }

void Settings::SetVibrationEnabled(bool value) { Engine::PlayerPrefs::SetInt(VibrationKey, value ? 1 : 0); }

} // namespace Infrastructure
