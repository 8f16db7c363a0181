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
    Listen(true);
}

void TutorialSetup::Complete() {
    _waiting = false;
    Listen(false);
    CompletedEvent.Raise();
}

// A set-up enabled again after the tutorial finished while it was off catches up at once.
void TutorialSetup::OnEnable() {
    if (!_waiting) return;
    if (Infrastructure::Statistics::TutorialCompleted()) {
        Complete();
        return;
    }
    Listen(true);
}

// OnDisable also runs when the object is destroyed, so a destroyed set-up is never called.
void TutorialSetup::OnDisable() { Listen(false); }

void TutorialSetup::Listen(bool on) {
    if (on == _listening) return;
    _listening = on;
    if (on) {
        Tutorial::OnCompleted.Subscribe(this, &TutorialSetup::Complete);
    } else {
        Tutorial::OnCompleted.Unsubscribe(this, &TutorialSetup::Complete);
    }
}

} // namespace Gameplay::Tutorials
