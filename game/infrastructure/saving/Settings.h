#pragma once
// The player's settings under fixed store keys; read and written straight through the store, not flushed
// (the next flush of the store keeps them).
namespace Infrastructure {

class Settings {
public:
    static constexpr char VibrationKey[] = "Vibration";

    // On by default; haptic pulses are played only while it is on.
    static bool VibrationEnabled();
    static void SetVibrationEnabled(bool value);

    static constexpr char SoundEffectsKey[] = "SoundEffects";
    static constexpr char MusicKey[] = "Music";

    // On by default, each on its own and apart from vibration.
    static bool SoundEffectsEnabled();
    static void SetSoundEffectsEnabled(bool value);
    static bool MusicEnabled();
    static void SetMusicEnabled(bool value);
};

} // namespace Infrastructure
