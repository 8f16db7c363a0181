#pragma once
// The flat ground circle under the player that shows how far the pets reach. Its object carries a
// circle model of radius 1 at scale 1, so the object's scale is the radius shown.
#include "engine/core/Component.h"

namespace Gameplay::Characters {

class AttackRadiusCircle : public Engine::Component {
public:
    void SetRadius(float radius);   // world units; scales the object uniformly
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    void SetActive(bool active);    // the circle's own object
    bool IsShown() const;
};

} // namespace Gameplay::Characters
