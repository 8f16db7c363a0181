#pragma once
// A tutorial fragment placed on its own: its steps join the level's runner while the fragment exists
// (OnAdded at its first frame, OnRemoved when it goes). Complete() marks the whole tutorial finished; a
// step's callback list may call it.
#include "engine/core/Event.h"
#include "game/tutorials/TutorialBase.h"

namespace Gameplay::Tutorials {

class PrefabTutorial : public TutorialBase {
public:
    static inline Engine::Event<PrefabTutorial&> OnAdded;
    static inline Engine::Event<PrefabTutorial&> OnRemoved;

    // "TutorialCompleted" = 1.
    static void Complete();

    void Start() override;
    void OnDestroy() override;

private:
    bool _added = false;
};

} // namespace Gameplay::Tutorials
