/*
 * Completes after a timed routine; starting again stops the running countdown, so the full wait
 * begins anew.
 */
#include "game/tutorials/targets/WaitTarget.h"

namespace Gameplay::Tutorials {

void WaitTarget::OnStart() {
    TargetBase::OnStart();
    StopRoutine(_routine);
    _routine = StartRoutine(WaitRoutine());
}

Engine::Routine WaitTarget::WaitRoutine() {
    co_await Engine::WaitForSeconds(_waitTime);
    Complete();
}

} // namespace Gameplay::Tutorials
