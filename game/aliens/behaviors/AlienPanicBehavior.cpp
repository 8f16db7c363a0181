#include "game/aliens/behaviors/AlienPanicBehavior.h"

#include "game/aliens/Alien.h"
#include "game/aliens/AlienAnimator.h"
#include "game/aliens/behaviors/AlienIdleBehavior.h"

namespace Gameplay::Characters {

void AlienPanicBehavior::Enter() {
    SetAgentSpeed(_settings->Character().RunSpeed());
    if (_alienAnimator) _alienAnimator->SetPanic(true);
    // A walk under way goes on at a run; a standing coward picks somewhere to run to.
    if (IsArrived()) GoToNewPoint();
}

void AlienPanicBehavior::Tick() {
    if (CheckDeath()) return;
    if (!_alien.IsInjured()) {
        _behaviorSwitcher.SwitchBehavior<AlienIdleBehavior>();
        return;
    }
    if (IsArrived()) GoToNewPoint();
}

void AlienPanicBehavior::Exit() {
    if (_alienAnimator) _alienAnimator->SetPanic(false);
}

void AlienPanicBehavior::GoToNewPoint() {
    IAlienArea* area = _alien.Area();
    if (!area) return;
    _targetPoint = area->GetRandomPoint(true);
    SetDestination(_targetPoint);
}

} // namespace Gameplay::Characters
