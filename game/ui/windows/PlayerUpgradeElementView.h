#pragma once
// One row of the upgrades window: the upgrade's icon, name, description and level, the price of its
// next level and the button that buys it. The button is live only while the balance pays and the
// upgrade is below its last level; the price turns red while the balance is short; at the last level
// a cover says so over the last level's price.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/economy/ResourceCost.h"
#include "game/infrastructure/Enums.h"

namespace Engine {
class SceneObject;
namespace UI {
class Image;
class Text;
} // namespace UI
} // namespace Engine

namespace Gameplay::Characters {
class IProgressStatData;
}

namespace UI::Buttons {
class MyButton;
}

namespace UI::Windows {

class PlayerUpgradeElementView : public Engine::Component {
public:
    static constexpr char kLevelText[] = "Level {0}";

    // Raised after a purchase went through.
    Engine::Event<> OnUpgraded;

    struct Parts {
        Engine::UI::Image* icon = nullptr;
        Engine::UI::Image* backImage = nullptr;
        Engine::UI::Text* nameLabel = nullptr;
        Engine::UI::Text* descriptionLabel = nullptr;
        Engine::UI::Text* levelLabel = nullptr;
        Engine::UI::Image* costIcon = nullptr;
        Engine::UI::Text* costLabel = nullptr;
        Buttons::MyButton* upgradeButton = nullptr;
        Engine::SceneObject* maxLevelCover = nullptr;
        Engine::Color costLabelBlockColor{1.0f, 0.0f, 0.0f, 1.0f};
    };
    // Before the creation call.
    void Setup(const Parts& parts);

    // The table must outlive the row.
    void Init(Infrastructure::UpgradeType type, const Gameplay::Characters::IProgressStatData& data);
    void UpdateDataView();
    void CheckActiveButton();
    // Buys the next level when the balance pays; nothing at the last level.
    void TryUpgrade();
    void SetActive(bool active);

    Infrastructure::UpgradeType Type() const { return _type; }
    int CurrentLevel() const;
    bool IsMaxLevel() const;
    bool HasResources() const;
    bool IsInitialized() const { return _data != nullptr; }
    Buttons::MyButton* UpgradeButton() const { return _upgradeButton.Get(); }
    Engine::UI::Image* BackImage() const { return _backImage.Get(); }
    Engine::UI::Text* LevelLabel() const { return _levelLabel.Get(); }
    Engine::UI::Text* CostLabel() const { return _costLabel.Get(); }
    Engine::SceneObject* MaxLevelCover() const { return _maxLevelCover.Get(); }

    void Awake() override;

private:
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::Image> _backImage;
    Engine::Ref<Engine::UI::Text> _nameLabel;
    Engine::Ref<Engine::UI::Text> _descriptionLabel;
    Engine::Ref<Engine::UI::Text> _levelLabel;
    Engine::Ref<Engine::UI::Image> _costIcon;
    Engine::Ref<Engine::UI::Text> _costLabel;
    Engine::Ref<Buttons::MyButton> _upgradeButton;
    Engine::Ref<Engine::SceneObject> _maxLevelCover;
    Engine::Color _costLabelBlockColor{1.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color _costLabelDefaultColor = Engine::Color::White;

    Infrastructure::UpgradeType _type = Infrastructure::UpgradeType::CaptureRadius;
    const Gameplay::Characters::IProgressStatData* _data = nullptr;
    Gameplay::Resources::ResourceCost _cost;
};

} // namespace UI::Windows
