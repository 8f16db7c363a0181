/*
 * Forwards a pulse to the current VibrationHandler if vibration is enabled; with no handler the
 * pulse is silently dropped.
 */
#include "game/infrastructure/MyVibration.h"

#include "game/infrastructure/VibrationHandler.h"
#include "game/infrastructure/saving/Settings.h"

namespace Infrastructure {

void MyVibration::Haptic(MyHapticTypes type) {
    if (!Settings::VibrationEnabled()) return;
    if (VibrationHandler* handler = VibrationHandler::Instance()) handler->AddVibration(type);
}

} // namespace Infrastructure
