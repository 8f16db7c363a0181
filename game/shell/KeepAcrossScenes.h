#pragma once
// Marker for scene objects that must outlive a scene change: at creation it asks the world to keep its object.
#include "engine/core/Component.h"

namespace Infrastructure {

class KeepAcrossScenes : public Engine::Component {
public:
    void Awake() override;
};

} // namespace Infrastructure
