/*
 * Looks the window manager up afresh at each call and passes the request on to it.
 */
#include "game/tutorials/TutorialUIProvider.h"

#include "game/ui/GameWindowsManager.h"

namespace Gameplay::Tutorials {

void TutorialUIProvider::SetGameWindowsManager(UI::Windows::GameWindowsManager* manager) { _gameWindowsManager = manager; }

UI::Windows::GameWindowsManager* TutorialUIProvider::GameWindowsManager() const {
    // A manager set by hand wins while its reference still resolves; otherwise the singleton
    // answers, and that can be null too.
    if (UI::Windows::GameWindowsManager* manager = _gameWindowsManager.Get()) return manager;
    return UI::Windows::GameWindowsManager::Instance();
}

// Null has two causes here: no manager at all, or a manager that holds no such window yet. Callers
// must check the result at each use.
UI::Windows::PlayerUpgradesView* TutorialUIProvider::GetPlayerUpgradeView() const {
    UI::Windows::GameWindowsManager* manager = GameWindowsManager();
    return manager ? manager->GetPlayerUpgradesView() : nullptr;
}

UI::Windows::PetInfoWindow* TutorialUIProvider::GetPetInfoWindow() const {
    UI::Windows::GameWindowsManager* manager = GameWindowsManager();
    return manager ? manager->GetPetInfoWindow() : nullptr;
}

UI::Views::PetTeamView* TutorialUIProvider::GetPetTeamView() const {
    UI::Windows::GameWindowsManager* manager = GameWindowsManager();
    return manager ? manager->GetPetTeamView() : nullptr;
}

} // namespace Gameplay::Tutorials
