/*
 * Works in two phases. A routine first polls the strip for a ready pet; once it finds one, it aims
 * the hand, connects to the strip's elements and ends, and from then on a click signal drives
 * completion. The view is fetched anew on each look, so a strip that disappears while waiting also
 * completes the target.
 */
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
    SetListening(false);
    _pointed.Reset();
    // Ends the look loop of an earlier start, so two loops never poll together.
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
            // Only the first ready element in strip order is taken; the loop returns right after
            // it.
            _pointed = element;
            if (TapTarget* tap = _tapTarget.Get()) {
                UI::Buttons::MyButton* button = element->InfoButton();
                tap->SetTarget(button ? &button->GetTransform() : &element->GetTransform());
                tap->OnStart();
            }
            // Clicks count only from here on; opening a pet before one is ready completes nothing.
            SetListening(true);
            co_return;
        }
        co_await Engine::WaitForSeconds(kLookEvery);
    }
}

void WaitPetUpgradeTarget::SetListening(bool on) {
    // Clearing first makes repeated calls harmless: each element present now gets one connection,
    // not several.
    _opens.DisconnectAll();
    if (!on) return;
    TutorialUIProvider* provider = _tutorialUIProvider.Get();
    UI::Views::PetTeamView* view = provider ? provider->GetPetTeamView() : nullptr;
    if (!view) return;
    for (UI::Views::PetTeamElementView* element : view->OrderedElements()) {
        if (!element) continue;
        _opens += element->ClickToOpen.Connect([this](const Gameplay::Characters::PetRecord&) { Opened(); });
    }
}

void WaitPetUpgradeTarget::Opened() {
    SetListening(false);
    if (TapTarget* tap = _tapTarget.Get()) tap->Clean();
    Complete();
}

void WaitPetUpgradeTarget::OnDestroy() { SetListening(false); }

} // namespace Gameplay::Tutorials
