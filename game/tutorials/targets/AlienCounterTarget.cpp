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
    Listen(false);
    Listen(true);
}

// A character made after the start (a level still spawning it), or one replaced, is picked up here.
void AlienCounterTarget::Update() {
    if (_waiting && !_owner) Listen(true);
}

void AlienCounterTarget::OnDestroy() { Listen(false); }

void AlienCounterTarget::Listen(bool on) {
    if (Characters::PetOwner* owner = _owner.Get()) owner->AlienGrabbed.Unsubscribe(_token);
    _owner.Reset();
    _token = 0;
    if (!on) return;
    TutorialPlayerProvider* provider = _playerProvider.Get();
    Characters::PetOwner* owner = provider ? provider->Player() : nullptr;
    if (!owner) return;
    _owner = owner;
    _token = owner->AlienGrabbed.Subscribe([this] { Grabbed(); });
}

void AlienCounterTarget::Grabbed() {
    if (++_counter < _targetCount) return;
    _waiting = false;
    Listen(false);
    Complete();
}

} // namespace Gameplay::Tutorials
