#pragma once
// What plays the game's sounds, as the floors see it: the sound service (built by the shell) implements
// it; game code reaches it through GameSounds, so no floor includes the service above it.
#include "game/infrastructure/SoundCue.h"

namespace Infrastructure {

class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;
    virtual void Play(SoundCue cue) = 0;
    // The player changed the sound settings (Settings::SoundEffectsEnabled, MusicEnabled).
    virtual void SettingsChanged() = 0;
};

} // namespace Infrastructure
