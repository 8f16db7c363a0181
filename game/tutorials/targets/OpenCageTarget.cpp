#include "game/tutorials/targets/OpenCageTarget.h"

#include "game/pets/cages/PetCage.h"
#include "game/tutorials/targets/CameraTarget.h"

namespace Gameplay::Tutorials {

void OpenCageTarget::Setup(Characters::PetCage* cage, CameraTarget* cameraTarget, bool showWithCamera) {
    _petCage = cage;
    _cameraTarget = cameraTarget;
    _showWithCamera = showWithCamera;
}

void OpenCageTarget::OnStart() {
    TargetBase::OnStart();
    Listen(false);
    Characters::PetCage* cage = _petCage.Get();
    if (!cage || cage->Opened()) {
        Complete();
        return;
    }
    Listen(true);
    CameraTarget* camera = _cameraTarget.Get();
    if (_showWithCamera && camera && !cage->IsFilling()) camera->OnStart();
}

void OpenCageTarget::OnDestroy() { Listen(false); }

void OpenCageTarget::Listen(bool on) {
    if (Characters::PetCage* old = _listened.Get()) old->OnOpenComplete.Unsubscribe(this, &OpenCageTarget::OpenComplete);
    _listened.Reset();
    if (!on) return;
    if (Characters::PetCage* cage = _petCage.Get()) {
        _listened = cage;
        cage->OnOpenComplete.Subscribe(this, &OpenCageTarget::OpenComplete);
    }
}

void OpenCageTarget::OpenComplete(Characters::PetCage&) {
    Listen(false);
    Complete();
}

} // namespace Gameplay::Tutorials
