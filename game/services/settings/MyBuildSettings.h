#pragma once
// The services' build flags for the whole run: at its creation it loads the settings resource and
// copies its flags here, before any service's first frame looks at them.
#include "engine/core/Component.h"

namespace Zorvane::Scripts::Settings {

class MyBuildSettings : public Engine::Component {
public:
    static bool DevPanel() { return _devPanel; }
    static bool Policies() { return _policies; }
    static bool RateUs() { return _rateUs; }
    // For a scene built without the resource (tests); the next creation loads it again.
    static void Set(bool devPanel, bool policies, bool rateUs);

    void Awake() override;

private:
    static inline bool _devPanel = false;
    static inline bool _policies = false;
    static inline bool _rateUs = false;
};

} // namespace Zorvane::Scripts::Settings
