#include "game/tutorials/targets/WaitPetUpgradeTarget.h"

#include "game/tutorials/TutorialUIProvider.h"
#include "game/tutorials/targets/TapTarget.h"
#include "game/ui/MyButton.h"
#include "game/ui/views/PetTeamElementView.h"
#include "game/ui/views/PetTeamView.h"

namespace Gameplay::Tutorials {

void WaitPetUpgradeTarget::Setup(TutorialUIProvider* provider, TapTarget* tapTarget) {
    _tutorialUIProvider = provider;
    _tapTarget = tapTarget;
}

void WaitPetUpgradeTarget::OnStart() {
    TargetBase::OnStart();
    Listen(false);
    _pointed.Reset();
    StopRoutine(_routine);
    TutorialUIProvider* provider = _tutorialUIProvider.Get();
    if (!provider || !provider->GetPetTeamView()) {
        Complete();
        return;
    }
    _routine = StartRoutine(LookRoutine());
}

Engine::Routine WaitPetUpgradeTarget::LookRoutine() {
    while (true) {
        TutorialUIProvider* provider = _tutorialUIProvider.Get();
        UI::Views::PetTeamView* view = provider ? provider->GetPetTeamView() : nullptr;
        if (!view) {
            Complete();
            co_return;
        }
        for (UI::Views::PetTeamElementView* element : view->OrderedElements()) {
            if (!element || !element->IsReadyToUpgrade()) continue;
            _pointed = element;
            if (TapTarget* tap = _tapTarget.Get()) {
                UI::Buttons::MyButton* button = element->InfoButton();
                tap->SetTarget(button ? &button->GetTransform() : &element->GetTransform());
                tap->OnStart();
            }
            Listen(true);
            co_return;
        }
        co_await Engine::WaitForSeconds(kLookEvery);
    }
}

void WaitPetUpgradeTarget::Listen(bool on) {
    for (const Listened& listened : _listened) {
        if (UI::Views::PetTeamElementView* element = listened.element.Get()) element->ClickToOpen.Unsubscribe(listened.token);
    }
    _listened.clear();
    if (!on) return;
    TutorialUIProvider* provider = _tutorialUIProvider.Get();
    UI::Views::PetTeamView* view = provider ? provider->GetPetTeamView() : nullptr;
    if (!view) return;
    for (UI::Views::PetTeamElementView* element : view->OrderedElements()) {
        if (!element) continue;
        const Engine::EventToken token =
            element->ClickToOpen.Subscribe([this](const Gameplay::Characters::PetRecord&) { Opened(); });
        _listened.push_back({element, token});
    }
}

void WaitPetUpgradeTarget::Opened() {
    Listen(false);
    if (TapTarget* tap = _tapTarget.Get()) tap->Clean();
    Complete();
}

void WaitPetUpgradeTarget::OnDestroy() { Listen(false); }

} // namespace Gameplay::Tutorials
