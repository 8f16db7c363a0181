#pragma once
// Completes once its level gate is open and its show is over (the gate window closed and the camera
// back), at once for a gate opened silently at load or gone.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/tutorials/targets/TargetBase.h"

namespace Gameplay::Objects {
class LevelGates;
}

namespace Gameplay::Tutorials {

class GatesTarget : public TargetBase {
public:
    void SetLevelGates(Objects::LevelGates* gates) { _levelGates = gates; }
    Objects::LevelGates* LevelGates() const { return _levelGates.Get(); }

    void OnStart() override;
    std::string_view Kind() const override { return "Gates"; }

private:
    Engine::Routine WaitOpen();
    bool IsOpenComplete() const;

    Engine::Ref<Objects::LevelGates> _levelGates;
    Engine::RoutineHandle _routine;
};

} // namespace Gameplay::Tutorials
