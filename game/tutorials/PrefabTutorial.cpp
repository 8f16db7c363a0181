/*
 * Announces a separately placed set of steps to the level's runner at its first frame, and
 * withdraws it on destruction only if it was announced.
 */
#include "game/tutorials/PrefabTutorial.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/infrastructure/saving/Statistics.h"

namespace Gameplay::Tutorials {

void PrefabTutorial::Complete() { Infrastructure::Statistics::SetTutorialCompleted(true); }

void PrefabTutorial::Start() {
    if (IsRemoved()) return;
    // Asked again because the tutorial may have finished since Awake.
    if (Infrastructure::Statistics::TutorialCompleted()) {
        GetWorld().Destroy(GetSceneObject());
        return;
    }
    _added = true;
    OnAdded.Raise(*this);
}

void PrefabTutorial::OnDestroy() {
    if (!_added) return;
    _added = false;
    OnRemoved.Raise(*this);
}

} // namespace Gameplay::Tutorials
