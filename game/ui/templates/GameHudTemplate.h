#pragma once
// The play HUD the windows belong to, on its own overlay canvas over the level windows: the team strip
// down the left edge, the UPGRADES and PETS buttons with their "available" signs on the right, the
// owner's level and experience at the bottom, the windows' own canvas above it all, and the window
// manager that ties them to the game. The shell builds it once per game scene.
#include <memory>
#include <string_view>

namespace Engine {
class World;
}

namespace Gameplay::Characters {
class PetOwnerConfig;
class PlayerUpgrades;
} // namespace Gameplay::Characters

namespace UI::Windows {
class GameWindowsManager;
}

namespace UI {

class GameHudTemplate {
public:
    static constexpr int kHudOrder = 13;       // over the play window and the resource HUD
    static constexpr int kWindowsOrder = 15;   // under the victory and losing windows
    static constexpr std::string_view kTeamElementTemplate = "PetTeamElement";

    // The window templates, the team element's and the pop-ups'.
    static void RegisterTemplates();

    static Windows::GameWindowsManager& Build(Engine::World& world,
                                              std::shared_ptr<const Gameplay::Characters::PlayerUpgrades> upgrades,
                                              std::shared_ptr<const Gameplay::Characters::PetOwnerConfig> ownerConfig);
};

} // namespace UI
