/*
 * Wires the policy card's three buttons and shows the card on request. Awake connects the buttons,
 * and Init later supplies the two addresses and the accept callback and activates the content.
 * Pressing accept only raises Accepted; closing the card is left to the listeners.
 */
#include "game/ui/prompts/MyPoliciesPopUp.h"

#include "engine/core/SceneObject.h"
#include "game/services/Links.h"
#include "game/ui/MyButton.h"

namespace Zorvane::Scripts::PolicesPopUp {

void MyPoliciesPopUp::Setup(const Parts& parts) {
    _content = parts.content;
    _acceptButton = parts.acceptButton;
    _privacyPolicyButton = parts.privacyPolicyButton;
    _termsOfUseButton = parts.termsOfUseButton;
}

bool MyPoliciesPopUp::IsShown() const {
    const Engine::SceneObject* content = _content.Get();
    return content && content->IsActiveInHierarchy();
}

void MyPoliciesPopUp::Awake() {
    if (UI::Buttons::MyButton* accept = _acceptButton.Get()) Listen(accept->OnClick, [this] { Accepted.Raise(); });
    if (UI::Buttons::MyButton* privacy = _privacyPolicyButton.Get()) {
        // Reads the member when pressed, not when connected, so the address may arrive with Init
        // after Awake.
        Listen(privacy->OnClick, [this] { OpenLink(_privacyPolicyURL); });
    }
    if (UI::Buttons::MyButton* terms = _termsOfUseButton.Get()) {
        Listen(terms->OnClick, [this] { OpenLink(_termsOfServiceURL); });
    }
}

void MyPoliciesPopUp::Init(std::string privacyPolicyURL, std::string termsOfServiceURL, std::function<void()> accepted) {
    _privacyPolicyURL = std::move(privacyPolicyURL);
    _termsOfServiceURL = std::move(termsOfServiceURL);
    // Each call with a callback adds a listener to Accepted, and an empty callback is skipped. The
    // addresses are stored before the card appears, so the link buttons have them from the first
    // press.
    if (accepted) Listen(Accepted, std::move(accepted));
    if (Engine::SceneObject* content = _content.Get()) content->SetActive(true);
}

} // namespace Zorvane::Scripts::PolicesPopUp
