#pragma once
// How a pet behaviour asks its state machine for another behaviour. The switch takes effect at once:
// the new behaviour's Enter has run when the call returns, so the caller does nothing further.
#include "game/pets/behaviours/PetBehaviorKind.h"

namespace Gameplay::Characters {

class IPetBehaviorSwitcher {
public:
    virtual ~IPetBehaviorSwitcher() = default;

    // False, with nothing changed, when the machine holds no behaviour of that kind.
    virtual bool SwitchBehavior(PetBehaviorKind kind) = 0;

    // T names its kind as T::Kind.
    template <typename T>
    bool SwitchBehavior() {
        return SwitchBehavior(T::Kind);
    }
};

} // namespace Gameplay::Characters
