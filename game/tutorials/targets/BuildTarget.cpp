/*
 * Checks the building's level at the start and listens for its build event only when the level is
 * still 0.
 */
#include "game/tutorials/targets/BuildTarget.h"

#include "game/economy/buildings/UpgradeableObject.h"

namespace Gameplay::Tutorials {

void BuildTarget::OnStart() {
    TargetBase::OnStart();
    SetListening(false);
    Objects::UpgradeableObject* building = _building.Get();
    // A missing building completes too, since no event could ever end the wait.
    if (!building || building->CurrentLevel() > 0) {
        Complete();
        return;
    }
    SetListening(true);
}

void BuildTarget::OnDestroy() { SetListening(false); }

void BuildTarget::SetListening(bool on) {
    _built.Disconnect();
    if (!on) return;
    if (Objects::UpgradeableObject* building = _building.Get()) _built = building->OnBuild.Connect(this, &BuildTarget::Built);
}

void BuildTarget::Built() {
    // Disconnected before completing, so one start completes once.
    SetListening(false);
    Complete();
}

} // namespace Gameplay::Tutorials
