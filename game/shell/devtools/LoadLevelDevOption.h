#pragma once
// The panel's level picker: its drop-down lists the levels ("Level {0}" for level templates, the
// scene's path for level scenes) and its button loads the one chosen, storing it as the level to
// play, so the manager, the store and the next completion all go on from it.
#include "engine/core/Ref.h"
#include "game/shell/devtools/DevOption.h"

namespace UI::Buttons {
class MyButton;
}

namespace Infrastructure {
class LevelManagerController;
}

namespace Infrastructure::DevTools {

class DevDropDown;

class LoadLevelDevOption : public DevOption {
public:
    static constexpr char kLevelText[] = "Level {0}";

    struct Parts {
        DevDropDown* dropDown = nullptr;
        UI::Buttons::MyButton* confirmationButton = nullptr;
        LevelManagerController* levelManagerController = nullptr;   // the scene's when not set
    };
    // Before the first frame.
    void Setup(const Parts& parts);

    int CurrentLevelIndex() const { return _currentLevelIndex; }

    void Init() override;
    void UpdateFields() override;
    void LoadLevel();

private:
    Engine::Ref<DevDropDown> _dropDown;
    Engine::Ref<UI::Buttons::MyButton> _confirmationButton;
    Engine::Ref<LevelManagerController> _levelManagerController;
    int _currentLevelIndex = 0;
};

} // namespace Infrastructure::DevTools
