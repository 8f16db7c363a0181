#pragma once
// The policies pop-up: a card asking the player to accept the privacy policy and the terms of
// service, with a button that opens each document and one that accepts. The card is a strip along
// the bottom of the play screen and leaves the rest of it to play; it is hidden until Init.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/services/policies/IMyPoliciesPopUp.h"

namespace UI::Buttons {
class MyButton;
}

namespace Zorvane::Scripts::PolicesPopUp {

class MyPoliciesPopUp : public Engine::Component, public IMyPoliciesPopUp {
public:
    Engine::Event<> Accepted;

    struct Parts {
        Engine::SceneObject* content = nullptr;   // inactive until Init
        UI::Buttons::MyButton* acceptButton = nullptr;
        UI::Buttons::MyButton* privacyPolicyButton = nullptr;
        UI::Buttons::MyButton* termsOfUseButton = nullptr;
    };
    // Before the creation call.
    void Setup(const Parts& parts);

    void Init(std::string privacyPolicyURL, std::string termsOfServiceURL, std::function<void()> accepted) override;

    UI::Buttons::MyButton* AcceptButton() const { return _acceptButton.Get(); }
    UI::Buttons::MyButton* PrivacyPolicyButton() const { return _privacyPolicyButton.Get(); }
    UI::Buttons::MyButton* TermsOfUseButton() const { return _termsOfUseButton.Get(); }
    bool IsShown() const;

    void Awake() override;

private:
    Engine::Ref<Engine::SceneObject> _content;
    Engine::Ref<UI::Buttons::MyButton> _acceptButton;
    Engine::Ref<UI::Buttons::MyButton> _privacyPolicyButton;
    Engine::Ref<UI::Buttons::MyButton> _termsOfUseButton;
    std::string _privacyPolicyURL;
    std::string _termsOfServiceURL;
};

} // namespace Zorvane::Scripts::PolicesPopUp
