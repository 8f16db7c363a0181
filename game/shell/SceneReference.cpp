/*
 * Finds a scene's build index by comparing its authored path with each build-list entry; the first
 * match wins.
 */
#include "game/shell/SceneReference.h"

#include "engine/core/SceneManager.h"

namespace Infrastructure {

void SceneReference::Resolve(const Engine::SceneManager& scenes) {
    // Reset first, so resolving again cannot keep an outdated index.
    buildIndex = -1;
    for (int index = 0; index < scenes.SceneCountInBuildSettings(); ++index) {
        if (scenes.GetSceneByBuildIndex(index)->path == path) {
            buildIndex = index;
            return;
        }
    }
}

} // namespace Infrastructure
