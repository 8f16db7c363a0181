#pragma once
// The base of components that hold their object to a source transform every frame, after the
// animators and poses have run (a heap carried on the hands follows the character). Active and
// locked by default: the object keeps the authored offset from its source. Activating an
// unlocked constraint first takes the offset from where the object stands.
// A subclass that overrides Awake or OnDestroy calls this base's version.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Engine {

class Constraint : public Component {
public:
    // Null when unset or once the source's object is destroyed; the constraint then holds still.
    Transform* GetSource() const;
    void SetSource(Transform* source);

    bool IsConstraintActive() const { return _constraintActive; }
    void SetConstraintActive(bool active);
    bool IsLocked() const { return _locked; }
    void SetLocked(bool locked) { _locked = locked; }

    // Places the object now; the AnimationSystem calls it every frame while this is active.
    void Apply();

    void Awake() override;
    void OnDestroy() override;

protected:
    virtual void Follow(const Transform& source) = 0;
    virtual void CaptureOffset(const Transform& source) = 0;

private:
    Ref<SceneObject> _source;
    bool _constraintActive = true;
    bool _locked = true;
};

} // namespace Engine
