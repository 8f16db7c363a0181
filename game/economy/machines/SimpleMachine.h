#pragma once
// A machine whose inputs jump straight in and whose product moves straight into the result heap, or, with
// push on, shoots out forward onto the ground to be picked up there.
#include "game/economy/machines/Machine.h"

namespace Gameplay::Objects {

class SimpleMachine : public Machine {
public:
    struct PushSettings {
        bool resourcePush = false;
        float resourcePushForce = 5.0f;   // metres per second, along the exit point's forward
    };
    void SetPushSettings(const PushSettings& settings) { _push = settings; }
    const PushSettings& GetPushSettings() const { return _push; }

protected:
    void InputProcess(Resource& resource, bool last) override;
    void OutputProcess(Resource& product) override;

private:
    PushSettings _push;
};

} // namespace Gameplay::Objects
