#pragma once
// The builders of the pop-up windows and the HUD views, registered by name so the window manager
// makes each window only when it is first asked for, under the windows' canvas.
#include <string_view>

namespace Engine {
class SceneObject;
class Transform;
class World;
} // namespace Engine

namespace UI::Windows {

class PlayerUpgradesView;
class PetCollectionWindow;
class PetInfoWindow;
class EvolutionCompleteWindow;
class UnblockPetWindow;
class LevelGatesWindow;

struct WindowTemplates {
    // Every window template below, by its window's kTemplateName.
    static void RegisterTemplates();

    static PlayerUpgradesView& BuildUpgradesWindow(Engine::World& world, Engine::Transform* parent);
    static PetCollectionWindow& BuildCollectionWindow(Engine::World& world, Engine::Transform* parent);
    static PetInfoWindow& BuildPetInfoWindow(Engine::World& world, Engine::Transform* parent);
    static EvolutionCompleteWindow& BuildEvolutionCompleteWindow(Engine::World& world, Engine::Transform* parent);
    static UnblockPetWindow& BuildUnblockPetWindow(Engine::World& world, Engine::Transform* parent);
    static LevelGatesWindow& BuildLevelGatesWindow(Engine::World& world, Engine::Transform* parent);
};

// The cards, cells and locked places the collection window makes as pets come and go.
void RegisterCollectionTemplates();

} // namespace UI::Windows
