/*
 * Follows a cage until its opening is finished. OnStart completes at once or connects to the cage,
 * and OpenComplete disconnects before completing, so one start reacts to one opening.
 */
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
    SetListening(false);
    Characters::PetCage* cage = _petCage.Get();
    if (!cage || cage->Opened()) {
        Complete();
        return;
    }
    // Connected before the camera starts, so an opening that finishes during the showing is still
    // heard.
    SetListening(true);
    CameraTarget* camera = _cameraTarget.Get();
    // The camera target is started directly and its completion is not awaited here; only the cage
    // completes this target.
    if (_showWithCamera && camera && !cage->IsFilling()) camera->OnStart();
}

void OpenCageTarget::OnDestroy() { SetListening(false); }

void OpenCageTarget::SetListening(bool on) {
    _openComplete.Disconnect();
    if (!on) return;
    if (Characters::PetCage* cage = _petCage.Get()) _openComplete = cage->OnOpenComplete.Connect(this, &OpenCageTarget::OpenComplete);
}

void OpenCageTarget::OpenComplete(Characters::PetCage&) {
    SetListening(false);
    Complete();
}

} // namespace Gameplay::Tutorials
