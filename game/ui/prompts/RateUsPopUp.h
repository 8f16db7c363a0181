#pragma once
// The rating pop-up: five stars and a close button on a panel. Only the first star picked counts:
// the stars light up to it, and the fourth or fifth raises OnRatedHigh, any other OnRatedNotHigh.
// The close button raises OnClosed. The rating manager shows and removes it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/services/rateus/IRateUsPopUp.h"

namespace UI::Buttons {
class MyButton;
}

namespace Zorvane::Scripts::RateUsPopUp {

class RateUsStarElement;

class RateUsPopUp : public Engine::Component, public IRateUsPopUp {
public:
    static constexpr int kFirstHighStar = 3;   // counting from 0: four or five stars

    Engine::Event<> OnRatedHigh;
    Engine::Event<> OnRatedNotHigh;
    Engine::Event<> OnClosed;

    struct Parts {
        Engine::SceneObject* content = nullptr;   // the panel that is scaled in and out
        UI::Buttons::MyButton* closeButton = nullptr;
        std::vector<RateUsStarElement*> starElements;   // in order; stars light from the first
    };
    // Before the creation call.
    void Setup(const Parts& parts);

    Engine::Event<>& RatedHighEvent() override { return OnRatedHigh; }
    Engine::Event<>& RatedNotHighEvent() override { return OnRatedNotHigh; }
    Engine::Event<>& ClosedEvent() override { return OnClosed; }
    Engine::Transform& ContentTransform() override;

    UI::Buttons::MyButton* CloseButton() const { return _closeButton.Get(); }
    const std::vector<Engine::Ref<RateUsStarElement>>& StarElements() const { return _starElements; }

    void StarSelected(RateUsStarElement& selected);

    void Awake() override;

private:
    Engine::Ref<Engine::SceneObject> _content;
    Engine::Ref<UI::Buttons::MyButton> _closeButton;
    std::vector<Engine::Ref<RateUsStarElement>> _starElements;
    Engine::ConnectionSet _starConnections;
};

} // namespace Zorvane::Scripts::RateUsPopUp
