#pragma once
// The one call game code makes for a sound: a bite, a catch, a bought upgrade. Nothing happens while no
// sound player is registered (scenes built in tests, before the services start), so callers never check.
//   Infrastructure::GameSounds::Play(Infrastructure::SoundCue::CageBurst);
#include "game/infrastructure/ISoundPlayer.h"

namespace Infrastructure {

class GameSounds {
public:
    static void Play(SoundCue cue);
    // After the settings panel changed a sound setting.
    static void SettingsChanged();

    // The player registers itself when it is created and leaves when destroyed; null clears.
    static void SetPlayer(ISoundPlayer* player);
    static ISoundPlayer* Player();
};

} // namespace Infrastructure
