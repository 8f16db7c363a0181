/*
 * Turns each haptic pulse into one Info log line, built from the preset's EnumName.
 */
#include "game/infrastructure/LoggingHapticsAdapter.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"

namespace Infrastructure {

void LoggingHapticsAdapter::Play(HapticPreset preset) {
    Engine::Log::Info(Engine::Format("[Haptics] Pulse {0}", EnumName(preset)));
}

} // namespace Infrastructure
