#pragma once
// One star of the rating pop-up: a click on it raises OnSelected with itself; Enable lights or dims it.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace Zorvane::Scripts::RateUsPopUp {

class RateUsStarElement : public Engine::Component, public Engine::UI::IPointerClickHandler {
public:
    Engine::Event<RateUsStarElement&> OnSelected;

    // Before the creation call: the lit star's object, shown while the star is on.
    void Setup(Engine::SceneObject* star) { _star = star; }

    bool IsEnabled() const { return _enabled; }
    void Enable(bool value);

    void OnPointerClick(const Engine::UI::PointerEventData& eventData) override;

private:
    Engine::Ref<Engine::SceneObject> _star;
    bool _enabled = false;
};

} // namespace Zorvane::Scripts::RateUsPopUp
