#pragma once
// Completes at the first release of the joystick touch after its start. It listens to the touch input's
// static release only while started and enabled, so a target of a level left behind is never called.
#include "engine/core/Connection.h"
#include "game/tutorials/targets/TargetBase.h"

namespace Gameplay::Tutorials {

class JoystickTarget : public TargetBase {
public:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    std::string_view Kind() const override { return "Joystick"; }

    bool IsListening() const { return _released.IsConnected(); }

private:
    void SetListening(bool on);
    void Released();

    bool _waiting = false;
    Engine::Connection _released;
};

} // namespace Gameplay::Tutorials
