#pragma once
// The pet information window, opened by tapping a pet of the team strip: the pet's picture, name,
// level and stars, its damage and health with what the offered upgrade adds, that upgrade's price
// and a bar across the pet's stages with a marker per stage. The one button offers "LEVEL UP" or,
// once the pet has the level for its next stage, "EVOLVE"; it only announces the wish
// (OnTryUpgrade) and the window manager does the buying. At the pet's last level a cover says there
// is nothing more to buy.
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/economy/ResourceHandler.h"
#include "game/pets/collection/PetRecord.h"
#include "game/ui/windows/InGameWindow.h"

namespace Engine {
class SceneObject;
namespace UI {
class Image;
class Text;
} // namespace UI
} // namespace Engine

namespace Gameplay::Characters {
class PetSettingsConfig;
}

namespace UI::Windows {

class PetInfoWindow : public InGameWindow {
public:
    static constexpr std::string_view kTemplateName = "PetInfoWindow";
    static constexpr char kLevelText[] = "Level {0}";
    static constexpr char kMarkerText[] = "LVL.{0}";
    static constexpr char kEvolveText[] = "EVOLVE";
    static constexpr char kLevelUpText[] = "LEVEL UP";

    Engine::Event<const Gameplay::Characters::PetRecord&> OnTryUpgrade;

    // One marker of the stage bar.
    struct ProgressBarElement {
        Engine::UI::Image* blockedImage = nullptr;
        Engine::UI::Image* openImage = nullptr;
        Engine::UI::Text* levelLabel = nullptr;
    };
    struct Parts {
        Engine::UI::Image* petIcon = nullptr;
        Engine::UI::Text* nameLabel = nullptr;
        Engine::UI::Text* levelLabel = nullptr;
        Engine::UI::Text* damageLabel = nullptr;
        Engine::UI::Text* healthLabel = nullptr;
        std::vector<Engine::SceneObject*> stars;
        Buttons::MyButton* upgradeButton = nullptr;
        Engine::UI::Image* costIcon = nullptr;
        Engine::UI::Text* actionLabel = nullptr;
        Engine::UI::Text* costLabel = nullptr;
        Engine::SceneObject* noUpgradeCover = nullptr;
        Engine::Vector3 animateOffset{0.0f};   // from a label to where its gain pop-up starts
        Engine::UI::Image* levelProgressBar = nullptr;   // a filled image
        std::vector<ProgressBarElement> stageMarkers;
    };
    // Before the creation call.
    void Setup(const Parts& parts);

    void Open() override;
    void Close() override;
    void Init(const Gameplay::Characters::PetRecord& record);
    // Shows the record (force is not used).
    void UpdateView(const Gameplay::Characters::PetRecord& record, bool force);
    void UpdateButtonView(Infrastructure::Enums::ResourceType resourceType, int resourceCount);
    // After a level-up: the gains in health and damage rise from their labels.
    void UpgradeStatAnimate();

    const Gameplay::Characters::PetRecord& Record() const { return _record; }
    int PetLevel() const;
    Infrastructure::PetStage PetStage() const;
    Buttons::MyButton* UpgradeButton() const { return _upgradeButton.Get(); }
    Engine::UI::Text* ActionLabel() const { return _actionLabel.Get(); }
    Engine::UI::Text* CostLabel() const { return _costLabel.Get(); }
    Engine::UI::Text* DamageLabel() const { return _damageLabel.Get(); }
    Engine::UI::Text* HealthLabel() const { return _healthLabel.Get(); }
    Engine::UI::Image* LevelProgressBar() const { return _levelProgressBar.Get(); }
    Engine::SceneObject* NoUpgradeCover() const { return _noUpgradeCover.Get(); }

    // The stage bar's fill: the average progress over the level ranges between stages. A range that
    // ends where it starts (two stages with the same evolution level) counts as done once reached.
    static float StageProgress(const Gameplay::Characters::PetSettingsConfig& settings, int level);

    void Start() override;
    void OnDestroy() override;

private:
    void ButtonClicked();
    void BalanceChanged(Infrastructure::Enums::ResourceType type, int count);
    // The balance is followed while the window is open.
    void ListenToBalance(bool listen);
    void UpdateStageBar(const Gameplay::Characters::PetSettingsConfig& settings, int level,
                        Infrastructure::PetStage stage);

    Engine::Ref<Engine::UI::Image> _petIcon;
    Engine::Ref<Engine::UI::Text> _nameLabel;
    Engine::Ref<Engine::UI::Text> _levelLabel;
    Engine::Ref<Engine::UI::Text> _damageLabel;
    Engine::Ref<Engine::UI::Text> _healthLabel;
    std::vector<Engine::Ref<Engine::SceneObject>> _stars;
    Engine::Ref<Buttons::MyButton> _upgradeButton;
    Engine::Ref<Engine::UI::Image> _costIcon;
    Engine::Ref<Engine::UI::Text> _actionLabel;
    Engine::Ref<Engine::UI::Text> _costLabel;
    Engine::Ref<Engine::SceneObject> _noUpgradeCover;
    Engine::Vector3 _animateOffset{0.0f};
    Engine::Ref<Engine::UI::Image> _levelProgressBar;
    struct Marker {
        Engine::Ref<Engine::UI::Image> blockedImage;
        Engine::Ref<Engine::UI::Image> openImage;
        Engine::Ref<Engine::UI::Text> levelLabel;
    };
    std::vector<Marker> _stageMarkers;

    Gameplay::Characters::PetRecord _record;
    const Gameplay::Characters::PetSettingsConfig* _settings = nullptr;
    bool _hasCost = false;
    Infrastructure::Enums::ResourceType _costType = Infrastructure::Enums::ResourceType::Money;
    int _costCount = 0;
    int _recordedHealth = 0;
    int _recordedDamage = 0;
    Engine::Connection _balanceChanged;
};

} // namespace UI::Windows
