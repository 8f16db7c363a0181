#pragma once
// Fades and locks a whole branch of the interface at once: windows fade in and out on one, and
// turn off interaction and raycasts while hidden. Nested groups multiply their alpha and AND
// their flags, unless a group ignores the groups above it.
#include "engine/core/Component.h"
#include "engine/ui/UiPartVersion.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {

class CanvasGroup : public Component {
public:
    // What a branch is allowed: the product of the alphas and both flags of every group over it.
    struct State {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    float GetAlpha() const { return _alpha; }
    void SetAlpha(float alpha);   // clamped to [0, 1]
    // Off: buttons under it do not click.
    bool GetInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Off: graphics under it are not hit, so touches pass through to what lies beneath.
    bool GetBlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool GetIgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

    // `outer` as changed by this group.
    State Apply(State outer) const;
    // The state of `object` from every enabled group on it and above it.
    static State Combined(const SceneObject& object);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
    UiPartVersion _partVersion;
};

} // namespace Engine::UI
