#pragma once
// How a behaviour hands its alien over to another one: SwitchBehavior<AlienWalkBehavior>().
// Switching exits the current behaviour and enters the new one, and may happen inside Enter or Tick;
// a kind the alien lacks (panic for an aggressor, attack for a coward) is ignored.
#include "game/aliens/behaviors/AlienBehaviorKind.h"

namespace Gameplay::Characters {

class IAlienBehaviorSwitcher {
public:
    virtual ~IAlienBehaviorSwitcher() = default;

    virtual void SwitchBehavior(AlienBehaviorKind kind) = 0;

    template <typename Behavior>
    void SwitchBehavior() {
        SwitchBehavior(Behavior::kKind);
    }
};

} // namespace Gameplay::Characters
