/*
 * Drives one upgrade card: the level, price and button of a single upgrade type. Awake must run
 * after Setup, since it reads the price label's colour and hooks up the button; Init then binds
 * the type and its data and shows the card. UpdateDataView reads the current level, caches its
 * price and ends in CheckActiveButton, which is enough alone when only the balance has changed.
 * TryUpgrade pays and stores the new level but does not itself redraw the card.
 */
#include "game/ui/windows/PlayerUpgradeElementView.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/ResourceHandler.h"
#include "game/economy/views/ResourceIcon.h"
#include "game/infrastructure/GameSounds.h"
#include "game/infrastructure/ShortNumber.h"
#include "game/infrastructure/saving/PlayerSavedData.h"
#include "game/progression/IProgressStatData.h"
#include "game/progression/PlayerUpgrades.h"
#include "game/ui/MyButton.h"
#include "game/ui/icons/GameIcons.h"
#include "game/ui/windows/PurchaseEvents.h"

namespace UI::Windows {

using Gameplay::Resources::ResourceHandler;

void PlayerUpgradeElementView::Setup(const Parts& parts) {
    _icon = parts.icon;
    _backImage = parts.backImage;
    _nameLabel = parts.nameLabel;
    _descriptionLabel = parts.descriptionLabel;
    _levelLabel = parts.levelLabel;
    _costIcon = parts.costIcon;
    _costLabel = parts.costLabel;
    _upgradeButton = parts.upgradeButton;
    _maxLevelCover = parts.maxLevelCover;
    _costLabelBlockColor = parts.costLabelBlockColor;
}

void PlayerUpgradeElementView::Awake() {
    // Taken before CheckActiveButton first paints the label; read later, the blocked colour could
    // be kept as the default.
    if (Engine::UI::Text* cost = _costLabel.Get()) _costLabelDefaultColor = cost->GetColor();
    if (Buttons::MyButton* button = _upgradeButton.Get()) Listen(button->OnClick, this, &PlayerUpgradeElementView::TryUpgrade);
}

int PlayerUpgradeElementView::CurrentLevel() const { return Gameplay::Characters::PlayerUpgrades::CurrentLevel(_type); }

// Without data the card counts as finished, so nothing is for sale.
bool PlayerUpgradeElementView::IsMaxLevel() const { return !_data || _data->IsMaxLevel(CurrentLevel()); }

bool PlayerUpgradeElementView::HasResources() const {
    return ResourceHandler::GetResourceCount(_cost.ResourceType()) >= _cost.ResourceCount();
}

// The data is kept by address, so it must outlive the card's use of it.
void PlayerUpgradeElementView::Init(Infrastructure::UpgradeType type, const Gameplay::Characters::IProgressStatData& data) {
    _type = type;
    _data = &data;
    if (Engine::UI::Image* icon = _icon.Get()) {
        icon->SetSprite(&Icons::GameIcons::Default().FindOr(data.Icon(), Icons::GameIcons::Default().Upgrade(type)));
    }
    if (Engine::UI::Text* name = _nameLabel.Get()) name->SetText(data.Name());
    if (Engine::UI::Text* description = _descriptionLabel.Get()) description->SetText(data.Description());
    UpdateDataView();
    SetActive(true);
}

void PlayerUpgradeElementView::UpdateDataView() {
    if (!_data) return;
    const int level = CurrentLevel();
    // A saved level past the table reads as its last level.
    const int shown = std::min(level, std::max(_data->LevelCount() - 1, 0));
    // With 10 levels, a saved 14 is cut to 9 and shown as 10; an empty table gives 0, shown as 1.
    if (Engine::UI::Text* label = _levelLabel.Get()) label->SetText(Engine::Format(kLevelText, shown + 1));
    _cost = _data->GetLevelCost(level);
    if (Engine::UI::Image* icon = _costIcon.Get()) {
        icon->SetSprite(&ResourcesView::ResourceIconOf(_cost.ResourceType()));
        icon->SetColor(ResourcesView::ResourceIconColorOf(_cost.ResourceType()));
    }
    if (Engine::UI::Text* cost = _costLabel.Get()) cost->SetText(Utils::ToShortString(_cost.ResourceCount()));
    CheckActiveButton();
}

void PlayerUpgradeElementView::CheckActiveButton() {
    const bool max = IsMaxLevel();
    const bool hasResources = HasResources();
    if (Buttons::MyButton* button = _upgradeButton.Get()) button->SetInteractable(hasResources && !max);
    if (Engine::SceneObject* cover = _maxLevelCover.Get()) cover->SetActive(max);
    // The colour follows the balance alone, while the button also needs a level left to buy.
    if (Engine::UI::Text* cost = _costLabel.Get()) cost->SetColor(hasResources ? _costLabelDefaultColor : _costLabelBlockColor);
}

void PlayerUpgradeElementView::TryUpgrade() {
    if (!_data || IsMaxLevel()) return;
    const int level = CurrentLevel();
    // Worked out afresh from the current level, not taken from the cached price on the card. At
    // level 2 the cost for 2 is paid and 3 is stored.
    const Gameplay::Resources::ResourceCost cost = _data->GetLevelCost(level);
    // A failed payment ends here, with no level stored and nothing announced.
    if (!ResourceHandler::TrySubtractResource(cost.ResourceType(), cost.ResourceCount(), true)) return;
    Infrastructure::PlayerSavedData::SetUpgradeLevel(_type, level + 1);
    // Raised after the level is stored, so listeners that read it find the new one.
    OnUpgraded.Raise();
    Infrastructure::GameSounds::Play(Infrastructure::SoundCue::Purchase);
    PurchaseEvents::OnUpgradeBought.Raise(_type);
}

void PlayerUpgradeElementView::SetActive(bool active) { GetSceneObject().SetActive(active); }

} // namespace UI::Windows
