#include "game/tutorials/targets/GatesTarget.h"

#include "game/gates/LevelGates.h"

namespace Gameplay::Tutorials {

void GatesTarget::OnStart() {
    TargetBase::OnStart();
    StopRoutine(_routine);
    _routine = StartRoutine(WaitOpen());
}

// A gate opened at load has no window to close: its open state alone counts.
bool GatesTarget::IsOpenComplete() const {
    const Objects::LevelGates* gates = _levelGates.Get();
    return !gates || gates->OpenComplete() || (gates->IsOpened() && !gates->IsShowRunning());
}

Engine::Routine GatesTarget::WaitOpen() {
    while (!IsOpenComplete()) co_await Engine::NextFrame();
    Complete();
}

} // namespace Gameplay::Tutorials
