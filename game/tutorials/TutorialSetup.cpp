#include "game/tutorials/TutorialSetup.h"

#include "game/infrastructure/saving/Statistics.h"
#include "game/tutorials/Tutorial.h"

namespace Gameplay::Tutorials {

void TutorialSetup::Start() {
    if (Infrastructure::Statistics::TutorialCompleted()) {
        CompletedEvent.Raise();
        return;
    }
    Setup();
    _waiting = true;
    SetListening(true);
}

void TutorialSetup::Complete() {
    _waiting = false;
    SetListening(false);
    CompletedEvent.Raise();
}

// A set-up enabled again after the tutorial finished while it was off catches up at once.
void TutorialSetup::OnEnable() {
    if (!_waiting) return;
    if (Infrastructure::Statistics::TutorialCompleted()) {
        Complete();
        return;
    }
    SetListening(true);
}

// OnDisable also runs when the object is destroyed, so a destroyed set-up is never called.
void TutorialSetup::OnDisable() { SetListening(false); }

void TutorialSetup::SetListening(bool on) {
    if (on == _completed.IsConnected()) return;
    if (on) {
        _completed = Tutorial::OnCompleted.Connect(this, &TutorialSetup::Complete);
    } else {
        _completed.Disconnect();
    }
}

} // namespace Gameplay::Tutorials
