/*
 * Leads the player to one row of the upgrades window and waits for a purchase or the window's
 * closing. OnStart finds the row, darkens the screen around it, starts the tap target's hand and
 * then connects through ListenTo. Done undoes all of this before completing, while OnDestroy lifts
 * the darkening and the connections without completing.
 */
#include "game/tutorials/targets/PlayerUpgradeTarget.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

#include "game/tutorials/TutorialUIProvider.h"
#include "game/tutorials/pointers/BlackoutDemonstrator.h"
#include "game/tutorials/targets/TapTarget.h"
#include "game/ui/MyButton.h"
#include "game/ui/windows/PlayerUpgradeElementView.h"
#include "game/ui/windows/PlayerUpgradesView.h"

namespace Gameplay::Tutorials {

void PlayerUpgradeTarget::Setup(TutorialUIProvider* provider, TapTarget* tapTarget, int index) {
    _tutorialUIProvider = provider;
    _tapTarget = tapTarget;
    _index = index;
}

void PlayerUpgradeTarget::OnStart() {
    TargetBase::OnStart();
    // A restart without a clean finish would otherwise leave each row connected twice.
    _windowConnections.DisconnectAll();
    TutorialUIProvider* provider = _tutorialUIProvider.Get();
    UI::Windows::PlayerUpgradesView* view = provider ? provider->GetPlayerUpgradeView() : nullptr;
    // One branch is a temporary vector, so the expression yields a value; the const reference
    // keeps it alive until the function returns.
    const auto& rows = view ? view->ElementsView() : std::vector<Engine::Ref<UI::Windows::PlayerUpgradeElementView>>{};
    // The sign is tested before the cast, since a negative index would turn into a huge size_t.
    UI::Windows::PlayerUpgradeElementView* row =
        _index >= 0 && static_cast<size_t>(_index) < rows.size() ? rows[static_cast<size_t>(_index)].Get() : nullptr;
    if (!view || !row) {
        Complete();
        return;
    }
    // The window's close buttons stay open too: a player who cannot pay must be able to leave.
    std::vector<Engine::UI::Image*> holes;
    if (Engine::UI::Image* back = row->BackImage()) holes.push_back(back);
    for (const Engine::Ref<UI::Buttons::MyButton>& close : view->CloseButtons()) {
        const UI::Buttons::MyButton* button = close.Get();
        if (button && button->GetSceneObject().IsActiveInHierarchy() && button->GetImage()) holes.push_back(button->GetImage());
    }
    if (!holes.empty()) {
        BlackoutDemonstrator::ShowBlackout(holes, kHoleScale, 0.0f);
        _darkened = true;
    }
    if (TapTarget* tap = _tapTarget.Get()) {
        UI::Buttons::MyButton* button = row->UpgradeButton();
        // A row without a button still gets the hand, pointed at the row itself.
        tap->SetTarget(button ? &button->GetTransform() : &row->GetTransform());
        tap->OnStart();
    }
    ListenTo(*view);
}

void PlayerUpgradeTarget::ListenTo(UI::Windows::PlayerUpgradesView& view) {
    // Every row is heard, not just the highlighted one, so buying a different upgrade also
    // finishes the step.
    for (const Engine::Ref<UI::Windows::PlayerUpgradeElementView>& handle : view.ElementsView()) {
        if (UI::Windows::PlayerUpgradeElementView* row = handle.Get()) {
            _windowConnections += row->OnUpgraded.Connect(this, &PlayerUpgradeTarget::Done);
        }
    }
    _windowConnections += view.OnClose.Connect(this, &PlayerUpgradeTarget::Done);
}

void PlayerUpgradeTarget::Done() {
    // Disconnecting first means a purchase followed by a close completes only once.
    _windowConnections.DisconnectAll();
    // The blackout is reached through static calls, so it is lifted only if this target put it up.
    if (_darkened) BlackoutDemonstrator::HideBlackout(0.0f);
    _darkened = false;
    if (TapTarget* tap = _tapTarget.Get()) tap->Clean();
    Complete();
}

// A window left open when the tutorial goes (a restart) is neither darkened nor heard any more.
void PlayerUpgradeTarget::OnDestroy() {
    _windowConnections.DisconnectAll();
    if (_darkened) BlackoutDemonstrator::HideBlackout(0.0f);
    _darkened = false;
}

} // namespace Gameplay::Tutorials
