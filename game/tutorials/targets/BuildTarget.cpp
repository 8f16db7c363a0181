#include "game/tutorials/targets/BuildTarget.h"

#include "game/economy/buildings/UpgradeableObject.h"

namespace Gameplay::Tutorials {

void BuildTarget::OnStart() {
    TargetBase::OnStart();
    Listen(false);
    Objects::UpgradeableObject* building = _building.Get();
    if (!building || building->CurrentLevel() > 0) {
        Complete();
        return;
    }
    Listen(true);
}

void BuildTarget::OnDestroy() { Listen(false); }

void BuildTarget::Listen(bool on) {
    if (Objects::UpgradeableObject* old = _listened.Get()) old->OnBuild.Unsubscribe(this, &BuildTarget::Built);
    _listened.Reset();
    if (!on) return;
    if (Objects::UpgradeableObject* building = _building.Get()) {
        _listened = building;
        building->OnBuild.Subscribe(this, &BuildTarget::Built);
    }
}

void BuildTarget::Built() {
    Listen(false);
    Complete();
}

} // namespace Gameplay::Tutorials
