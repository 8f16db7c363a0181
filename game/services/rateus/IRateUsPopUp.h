#pragma once
// What the rating manager needs of the pop-up its template builds (the interface's RateUsPopUp):
// the player's answer and the panel that is scaled in and out.
#include "engine/core/Event.h"

namespace Engine {
class Transform;
}

namespace Zorvane::Scripts::RateUsPopUp {

class IRateUsPopUp {
public:
    virtual ~IRateUsPopUp() = default;
    virtual Engine::Event<>& RatedHighEvent() = 0;      // four or five stars
    virtual Engine::Event<>& RatedNotHighEvent() = 0;   // one to three stars
    virtual Engine::Event<>& ClosedEvent() = 0;         // the close button
    virtual Engine::Transform& ContentTransform() = 0;
};

} // namespace Zorvane::Scripts::RateUsPopUp
