/*
 * Fills the drop-down from the current level manager, remembers the index picked there, and on the
 * button's press stores that index and loads the level. The manager is asked from the controller
 * at each use, so a change of manager is followed.
 */
#include "game/shell/devtools/LoadLevelDevOption.h"

#include <string>
#include <vector>

#include "engine/base/Format.h"
#include "engine/core/World.h"
#include "game/infrastructure/saving/Statistics.h"
#include "game/shell/LevelManagerBase.h"
#include "game/shell/LevelManagerController.h"
#include "game/shell/SceneBasedLevelManager.h"
#include "game/shell/devtools/DevDropDown.h"
#include "game/ui/MyButton.h"

namespace Infrastructure::DevTools {

void LoadLevelDevOption::Setup(const Parts& parts) {
    _dropDown = parts.dropDown;
    _confirmationButton = parts.confirmationButton;
    _levelManagerController = parts.levelManagerController;
}

void LoadLevelDevOption::Init() {
    if (!_levelManagerController) _levelManagerController = GetWorld().FindFirstObjectOfType<LevelManagerController>();
    if (DevDropDown* dropDown = _dropDown.Get()) {
        Listen(dropDown->OnValueChanged, [this](int value) { _currentLevelIndex = value; });
    }
    if (UI::Buttons::MyButton* button = _confirmationButton.Get()) Listen(button->OnClick, [this] { LoadLevel(); });
}

void LoadLevelDevOption::UpdateFields() {
    DevDropDown* dropDown = _dropDown.Get();
    LevelManagerController* controller = _levelManagerController.Get();
    LevelManagerBase* manager = controller ? controller->Current() : nullptr;
    if (!dropDown || !manager) return;
    std::vector<std::string> options;
    // Level scenes are listed by path; for other managers the entries are numbered from 0, so
    // three levels read "Level 0" to "Level 2" and the position in the list equals the level
    // index.
    if (auto* scenes = dynamic_cast<SceneBasedLevelManager*>(manager)) {
        for (const SceneReference& scene : scenes->Scenes()) options.push_back(scene.path);
    } else {
        for (int index = 0; index < manager->LevelCount(); ++index) options.push_back(Engine::Format(kLevelText, index));
    }
    dropDown->SetOptions(std::move(options));
    // The list opens on the level being played.
    _currentLevelIndex = manager->CurrentLevelIndex();
    // Set after the options, so the index has an entry to land on. The field already holds it,
    // whether or not this call raises OnValueChanged.
    dropDown->SetValue(_currentLevelIndex);
}

void LoadLevelDevOption::LoadLevel() {
    LevelManagerController* controller = _levelManagerController.Get();
    LevelManagerBase* manager = controller ? controller->Current() : nullptr;
    // The choice is checked against the manager's present count: with 10 levels 0 to 9 pass, while
    // -1 or 10 does nothing.
    if (!manager || _currentLevelIndex < 0 || _currentLevelIndex >= manager->LevelCount()) return;
    ChangeProperty();
    Statistics::SetCurrentLevelIndex(_currentLevelIndex);
    manager->LoadLevel(_currentLevelIndex);
}

} // namespace Infrastructure::DevTools
