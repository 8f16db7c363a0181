/*
 * Switches a cell between three buttons, one per state, and shows a price on the one for sale.
 * Init picks the look, Awake connects the buttons, and each tap passes on the fixed state of its
 * own button. The cell decides nothing about the tap; its owner does, and calls Shake to refuse.
 * The plug has no event and shakes by itself.
 */
#include "game/ui/windows/PetCollectionCell.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/views/ResourceIcon.h"
#include "game/infrastructure/ShortNumber.h"
#include "game/ui/MyButton.h"
#include "game/ui/windows/RefusalShake.h"

namespace UI::Windows {

using Infrastructure::Enums::CostType;

void PetCollectionCell::Setup(const Parts& parts) {
    _resourceImage = parts.resourceImage;
    _costLabel = parts.costLabel;
    _unlockedButton = parts.unlockedButton;
    _availableToBuyButton = parts.availableToBuyButton;
    _blockedButton = parts.blockedButton;
}

void PetCollectionCell::Awake() {
    if (auto* button = _unlockedButton.Get()) Listen(button->OnClick, this, &PetCollectionCell::UnlockedClicked);
    if (auto* button = _availableToBuyButton.Get()) Listen(button->OnClick, this, &PetCollectionCell::AvailableClicked);
    if (auto* button = _blockedButton.Get()) Listen(button->OnClick, this, &PetCollectionCell::BlockedClicked);
}

// The shake moves this object, so it must not outlive it.
void PetCollectionCell::OnDestroy() { _shake.Kill(); }

void PetCollectionCell::Init(CellState state, std::optional<Gameplay::Characters::CostVariant> variant) {
    // Beyond this line a cell for sale surely has a variant, which the price code below reads
    // without a check.
    if (state == CellState::AvailableToBuy && !variant) state = CellState::Blocked;
    _state = state;
    // Exactly one of the three conditions holds, so the buttons that are set never show together.
    if (auto* button = _unlockedButton.Get()) button->GetSceneObject().SetActive(state == CellState::Unlocked);
    if (auto* button = _availableToBuyButton.Get()) button->GetSceneObject().SetActive(state == CellState::AvailableToBuy);
    if (auto* button = _blockedButton.Get()) button->GetSceneObject().SetActive(state == CellState::Blocked);
    if (state != CellState::AvailableToBuy) return;
    const Gameplay::Resources::ResourceCost& cost = variant->Cost();
    if (Engine::UI::Image* image = _resourceImage.Get()) {
        image->SetSprite(&ResourcesView::ResourceIconOf(cost.ResourceType()));
        image->SetColor(ResourcesView::ResourceIconColorOf(cost.ResourceType()));
    }
    // A free variant shows 0 whatever count its cost holds, while the icon above is still that of
    // the cost's resource.
    const int price = variant->CostType() == CostType::Free ? 0 : cost.ResourceCount();
    if (Engine::UI::Text* label = _costLabel.Get()) label->SetText(Utils::ToShortString(price));
}

Buttons::MyButton* PetCollectionCell::ShownButton() const {
    switch (_state) {
        case CellState::Unlocked: return _unlockedButton.Get();
        case CellState::AvailableToBuy: return _availableToBuyButton.Get();
        case CellState::Blocked: return _blockedButton.Get();
    }
    // Reached only by a value outside the three states; the cases have no default.
    return nullptr;
}

void PetCollectionCell::Shake() { ShakeRefused(_shake, GetSceneObject()); }

void PetCollectionPlug::Awake() {
    if (Buttons::MyButton* button = _button.Get()) Listen(button->OnClick, this, &PetCollectionPlug::Shake);
}

void PetCollectionPlug::OnDestroy() { _shake.Kill(); }

void PetCollectionPlug::Shake() { ShakeRefused(_shake, GetSceneObject()); }

} // namespace UI::Windows
