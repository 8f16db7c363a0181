/*
 * Pairs a pointing hand with two window signals. Starting drops old connections, aims the tap
 * target handed over in setup and then listens; whichever signal comes first stops the hand and
 * completes the target through one common exit. A missing tap target only costs the hand, not the
 * completion.
 */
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
    // A repeated start would otherwise leave two handlers on one window.
    _windowConnections.DisconnectAll();
    TutorialUIProvider* provider = _tutorialUIProvider.Get();
    UI::Windows::PetInfoWindow* window = provider ? provider->GetPetInfoWindow() : nullptr;
    if (!window) {
        Complete();
        return;
    }
    if (TapTarget* tap = _tapTarget.Get()) {
        UI::Buttons::MyButton* button = window->UpgradeButton();
        // With no upgrade button the hand points at the window itself.
        tap->SetTarget(button ? &button->GetTransform() : &window->GetTransform());
        tap->OnStart();
    }
    ListenTo(*window);
}

void UpgradePetTarget::ListenTo(UI::Windows::PetInfoWindow& window) {
    _windowConnections += window.OnTryUpgrade.Connect([this](const Gameplay::Characters::PetRecord&) { Done(); });
    _windowConnections += window.OnClose.Connect(this, &UpgradePetTarget::Done);
}

void UpgradePetTarget::Done() {
    _windowConnections.DisconnectAll();
    if (TapTarget* tap = _tapTarget.Get()) tap->Clean();
    Complete();
}

void UpgradePetTarget::OnDestroy() { _windowConnections.DisconnectAll(); }

} // namespace Gameplay::Tutorials
