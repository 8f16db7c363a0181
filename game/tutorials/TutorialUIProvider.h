#pragma once
// The tutorial's way to the windows: the upgrades window, the pet information window (both empty until
// the player opened them once) and the team strip, as the window manager holds them.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace UI::Views {
class PetTeamView;
}

namespace UI::Windows {
class GameWindowsManager;
class PetInfoWindow;
class PlayerUpgradesView;
} // namespace UI::Windows

namespace Gameplay::Tutorials {

class TutorialUIProvider : public Engine::Component {
public:
    // Without one set, the scene's window manager.
    void SetGameWindowsManager(UI::Windows::GameWindowsManager* manager);
    UI::Windows::GameWindowsManager* GameWindowsManager() const;

    UI::Windows::PlayerUpgradesView* GetPlayerUpgradeView() const;
    UI::Windows::PetInfoWindow* GetPetInfoWindow() const;
    UI::Views::PetTeamView* GetPetTeamView() const;

private:
    Engine::Ref<UI::Windows::GameWindowsManager> _gameWindowsManager;
};

} // namespace Gameplay::Tutorials
