/*
 * Counts grabs through a connection to the current character's pet owner. Update renews the
 * connection whenever that owner is missing, and the count survives a change of character because
 * only OnStart clears it.
 */
#include "game/tutorials/targets/AlienCounterTarget.h"

#include "game/pets/owner/PetOwner.h"
#include "game/tutorials/TutorialPlayerProvider.h"

namespace Gameplay::Tutorials {

void AlienCounterTarget::Setup(TutorialPlayerProvider* playerProvider, int targetCount) {
    _playerProvider = playerProvider;
    _targetCount = targetCount;
}

void AlienCounterTarget::OnStart() {
    TargetBase::OnStart();
    _counter = 0;
    _waiting = true;
    SetListening(false);
    SetListening(true);
}

// A character made after the start (a level still spawning it), or one replaced, is picked up here.
void AlienCounterTarget::Update() {
    if (_waiting && !_owner) SetListening(true);
}

void AlienCounterTarget::OnDestroy() { SetListening(false); }

void AlienCounterTarget::SetListening(bool on) {
    _grabbed.Disconnect();
    _owner.Reset();
    if (!on) return;
    TutorialPlayerProvider* provider = _playerProvider.Get();
    Characters::PetOwner* owner = provider ? provider->Player() : nullptr;
    if (!owner) return;
    _owner = owner;
    _grabbed = owner->AlienGrabbed.Connect([this] { Grabbed(); });
}

void AlienCounterTarget::Grabbed() {
    // With a target of 3, the first two grabs return here and the third completes.
    if (++_counter < _targetCount) return;
    // Cleared before the listener goes, because an empty owner with waiting still on would make
    // Update connect again.
    _waiting = false;
    SetListening(false);
    Complete();
}

} // namespace Gameplay::Tutorials
