#pragma once
// The first scene's only job: at creation, replace itself with the scene that follows it in the build list.
#include "engine/core/Component.h"

namespace Infrastructure {

class Loader : public Engine::Component {
public:
    void Awake() override;
};

} // namespace Infrastructure
