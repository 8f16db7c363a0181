#pragma once
// The one call game code makes for a haptic pulse: a button press, a won level, a blocked gate.
// Nothing is queued while the player has vibration switched off.
#include "game/infrastructure/Enums.h"

namespace Infrastructure {

class MyVibration {
public:
    static void Haptic(MyHapticTypes type);
};

} // namespace Infrastructure
