#include "game/tutorials/targets/UpgradePetTarget.h"

#include "game/tutorials/TutorialUIProvider.h"
#include "game/tutorials/targets/TapTarget.h"
#include "game/ui/MyButton.h"
#include "game/ui/windows/PetInfoWindow.h"

namespace Gameplay::Tutorials {

void UpgradePetTarget::Setup(TutorialUIProvider* provider, TapTarget* tapTarget) {
    _tutorialUIProvider = provider;
    _tapTarget = tapTarget;
}

void UpgradePetTarget::OnStart() {
    TargetBase::OnStart();
    Listen(false);
    TutorialUIProvider* provider = _tutorialUIProvider.Get();
    UI::Windows::PetInfoWindow* window = provider ? provider->GetPetInfoWindow() : nullptr;
    if (!window) {
        Complete();
        return;
    }
    if (TapTarget* tap = _tapTarget.Get()) {
        UI::Buttons::MyButton* button = window->UpgradeButton();
        tap->SetTarget(button ? &button->GetTransform() : &window->GetTransform());
        tap->OnStart();
    }
    _listened = window;
    Listen(true);
}

void UpgradePetTarget::Listen(bool on) {
    UI::Windows::PetInfoWindow* window = _listened.Get();
    if (!window) return;
    if (on) {
        _tryToken = window->OnTryUpgrade.Subscribe([this](const Gameplay::Characters::PetRecord&) { Done(); });
        window->OnClose.Subscribe(this, &UpgradePetTarget::Done);
    } else {
        window->OnTryUpgrade.Unsubscribe(_tryToken);
        window->OnClose.Unsubscribe(this, &UpgradePetTarget::Done);
        _tryToken = 0;
        _listened.Reset();
    }
}

void UpgradePetTarget::Done() {
    Listen(false);
    if (TapTarget* tap = _tapTarget.Get()) tap->Clean();
    Complete();
}

void UpgradePetTarget::OnDestroy() { Listen(false); }

} // namespace Gameplay::Tutorials
