#pragma once
// Level pieces that differ while the tutorial runs: at its first frame, an unfinished tutorial gets the
// set-up callbacks and, once the runner finds it finished, the completed ones; a finished tutorial gets
// the completed callbacks at once. It listens to the runner's static event only while it is enabled and
// waiting, so a set-up of a level left behind is never called.
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"

namespace Gameplay::Tutorials {

class TutorialSetup : public Engine::Component {
public:
    Engine::Event<> SetupEvent;
    Engine::Event<> CompletedEvent;

    void Setup() { SetupEvent.Raise(); }
    // Stops listening and runs the completed callbacks.
    void Complete();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetListening(bool on);

    Engine::Connection _completed;   // while enabled and waiting
    bool _waiting = false;          // set up, and the tutorial not finished yet
};

} // namespace Gameplay::Tutorials
