#pragma once
// Completes when its wait time has passed since its start.
#include "engine/core/Routine.h"
#include "game/tutorials/targets/TargetBase.h"

namespace Gameplay::Tutorials {

class WaitTarget : public TargetBase {
public:
    static constexpr float kDefaultWaitTime = 3.0f;

    void Setup(float waitTime) { _waitTime = waitTime; }   // seconds of game time
    float WaitTime() const { return _waitTime; }

    void OnStart() override;
    std::string_view Kind() const override { return "Wait"; }

private:
    Engine::Routine WaitRoutine();

    float _waitTime = kDefaultWaitTime;
    Engine::RoutineHandle _routine;
};

} // namespace Gameplay::Tutorials
