#pragma once
// Marks the scene object that must live for the whole run (the services): the first one is kept
// across scene loads; any later one destroys its own object at the end of the frame, so a scene built
// again never doubles the services (builders look at Registered() first and build nothing).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Zorvane::Scripts::Settings {

class PersistentRoot : public Engine::Component {
public:
    static PersistentRoot* Registered() { return _registered.Get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    static inline Engine::Ref<PersistentRoot> _registered;
};

} // namespace Zorvane::Scripts::Settings
