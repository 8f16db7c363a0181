/*
 * Folds group settings together in two directions: Apply adds one group to the state handed down
 * from above, while Combined climbs from an object to its ancestors.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"

namespace Engine::UI {

void CanvasGroup::SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

CanvasGroup::State CanvasGroup::Apply(State outer) const {
    if (_ignoreParentGroups) return {_alpha, _interactable, _blocksRaycasts};
    return {outer.alpha * _alpha, outer.interactable && _interactable, outer.blocksRaycasts && _blocksRaycasts};
}

CanvasGroup::State CanvasGroup::Combined(const SceneObject& object) {
    State state;
    for (const Transform* node = &object.GetTransform(); node != nullptr; node = node->GetParent()) {
        const CanvasGroup* group = node->GetSceneObject().GetComponent<CanvasGroup>();
        if (group == nullptr || !group->IsEnabled()) continue;
        // Multiplying gives the same result in either direction: 0.5 inside 0.5 is 0.25.
        state = {state.alpha * group->_alpha, state.interactable && group->_interactable,
                 state.blocksRaycasts && group->_blocksRaycasts};
        // Comes after the fold, so the ignoring group itself still counts.
        if (group->_ignoreParentGroups) break;
    }
    return state;
}

} // namespace Engine::UI
