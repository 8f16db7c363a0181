#pragma once
// The game scene's controller. At creation it fixes the frame rate; the level flow (the level
// manager, the scene interface and the reactions to a won or lost level) joins it with the levels.
#include "engine/core/Component.h"

namespace Infrastructure {

class MainController : public Engine::Component {
public:
    static constexpr int kTargetFrameRate = 60;

    void Awake() override;
};

} // namespace Infrastructure
