#pragma once
// The haptic player of machines without a haptic motor (the desktop, headless runs): it writes one
// log line per pulse naming the preset, so a run shows what a phone would have felt.
#include "game/infrastructure/IHapticsAdapter.h"

namespace Infrastructure {

class LoggingHapticsAdapter final : public IHapticsAdapter {
public:
    // Writes "[Haptics] Pulse <preset>".
    void Play(HapticPreset preset) override;
};

} // namespace Infrastructure
