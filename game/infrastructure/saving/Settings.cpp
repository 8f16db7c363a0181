/*
 * Keeps three on/off switches as integers in the preference store: an absent key reads as 1, so as
 * on, while a stored number other than 1 reads as off.
 */
#include "game/infrastructure/saving/Settings.h"

#include "engine/storage/PlayerPrefs.h"

namespace Infrastructure {

bool Settings::VibrationEnabled() { return Engine::PlayerPrefs::GetInt(VibrationKey, 1) == 1; }

void Settings::SetVibrationEnabled(bool value) { Engine::PlayerPrefs::SetInt(VibrationKey, value ? 1 : 0); }

bool Settings::SoundEffectsEnabled() { return Engine::PlayerPrefs::GetInt(SoundEffectsKey, 1) == 1; }

void Settings::SetSoundEffectsEnabled(bool value) { Engine::PlayerPrefs::SetInt(SoundEffectsKey, value ? 1 : 0); }

bool Settings::MusicEnabled() { return Engine::PlayerPrefs::GetInt(MusicKey, 1) == 1; }

void Settings::SetMusicEnabled(bool value) { Engine::PlayerPrefs::SetInt(MusicKey, value ? 1 : 0); }

} // namespace Infrastructure
