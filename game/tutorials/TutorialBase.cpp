/*
 * Collects the steps under a tutorial object when it is created, or destroys that object if the
 * saved progress says the tutorial is finished.
 */
#include "game/tutorials/TutorialBase.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/infrastructure/saving/Statistics.h"
#include "game/tutorials/TutorialElement.h"

namespace Gameplay::Tutorials {

void TutorialBase::Awake() {
    if (Infrastructure::Statistics::TutorialCompleted()) {
        // Derived hooks test this flag to stop early.
        _removed = true;
        GetWorld().Destroy(GetSceneObject());
        return;
    }
    _tutorialElements.clear();
    for (TutorialElement* element : GetSceneObject().GetComponentsInChildren<TutorialElement>(true)) {
        _tutorialElements.emplace_back(element);
    }
}

} // namespace Gameplay::Tutorials
