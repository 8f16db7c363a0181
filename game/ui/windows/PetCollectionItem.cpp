/*
 * Shows one pet record as a card and turns its buttons into the card's own events. Init stores the
 * record and finds the settings of its type; UpdateView then reads level and stage from the record
 * again at each call, so it can be repeated after the pet has changed. The card does not watch the
 * record itself, so its owner has to call UpdateView.
 */
#include "game/ui/windows/PetCollectionItem.h"

#include <string>

#include "engine/base/Format.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/pets/collection/PetCollection.h"
#include "game/pets/config/PetSettingsConfig.h"
#include "game/ui/MyButton.h"
#include "game/ui/icons/GameIcons.h"
#include "game/ui/windows/PetStatsText.h"

namespace UI::Windows {

void PetCollectionItem::Setup(const Parts& parts) {
    _petIcon = parts.petIcon;
    _background = parts.background;
    _damageLabel = parts.damageLabel;
    _healthLabel = parts.healthLabel;
    _levelLabel = parts.levelLabel;
    _mainButton = parts.mainButton;
    _stars.clear();
    for (Engine::SceneObject* star : parts.stars) _stars.emplace_back(star);
    _removeButton = parts.removeButton;
    _canRemove = parts.canRemove;
    _scaleFactor = parts.scaleFactor;
    _scaleTime = parts.scaleTime;
}

void PetCollectionItem::Awake() {
    if (Buttons::MyButton* main = _mainButton.Get()) Listen(main->OnClick, this, &PetCollectionItem::MainClicked);
    // Only cards set up as removable connect the button, so on others OnRemove is never raised
    // from it.
    if (Buttons::MyButton* remove = _removeButton.Get(); remove && _canRemove) {
        Listen(remove->OnClick, this, &PetCollectionItem::RemoveClicked);
    }
}

void PetCollectionItem::OnDestroy() {
    _scaleSequence.Kill();
}

void PetCollectionItem::Init(const Gameplay::Characters::PetRecord& record) {
    _initData = record;
    // The remove button starts hidden on each Init; the owner must call SetCanRemove(true)
    // afterwards to bring it up.
    SetCanRemove(false);
    const Gameplay::Characters::PetCollection* collection = Gameplay::Characters::PetCollection::Instance();
    // Points into the collection's settings and is not owned. It becomes null with an empty record
    // or no collection, and UpdateView then leaves the card as it was.
    _config = record && collection ? &collection->SettingsOf(record->Type) : nullptr;
    UpdateView();
}

void PetCollectionItem::UpdateView() {
    if (!_config || !_initData) return;
    const Gameplay::Characters::PetSettingsConfig& settings = *_config;
    const int level = _initData->State->Level;
    const Infrastructure::PetStage stage = _initData->Stage;
    const auto& data = settings.Stage(stage);
    const Icons::GameIcons& icons = Icons::GameIcons::Default();
    if (Engine::UI::Image* icon = _petIcon.Get()) icon->SetSprite(&icons.FindOr(data.CardIcon(), icons.Pet(_initData->Type, stage)));
    if (Engine::UI::Image* back = _background.Get()) back->SetSprite(&icons.FindOr(data.CardIconBack(), icons.CardBack(stage)));
    if (Engine::UI::Text* damage = _damageLabel.Get()) damage->SetText(std::to_string(PetStatsText::Damage(settings, level, stage)));
    if (Engine::UI::Text* health = _healthLabel.Get()) health->SetText(std::to_string(PetStatsText::Health(settings, level, stage)));
    // Levels count from 0 in the record and from 1 on the card: level 2 reads "Lvl.3". The damage
    // and health above take the uncorrected level.
    if (Engine::UI::Text* label = _levelLabel.Get()) label->SetText(Engine::Format(kLevelText, level + 1));
    PetStatsText::ShowStars(_stars, stage);
}

void PetCollectionItem::Scale() {
    // A pop still running is stopped first, or two sequences would drive the same scale.
    _scaleSequence.Kill();
    Engine::Transform& transform = GetTransform();
    _scaleSequence = Engine::Tweens::CreateSequence();
    // Half the time goes up and half comes back: with 0.3 seconds and a factor of 1.15, 0.15
    // seconds to 1.15 and 0.15 to 1.
    _scaleSequence.Append(Engine::Tweens::Scale(transform, _scaleFactor, _scaleTime * 0.5f))
        .Append(Engine::Tweens::Scale(transform, 1.0f, _scaleTime * 0.5f))
        .SetLink(GetSceneObject());
}

void PetCollectionItem::SetCanRemove(bool value) {
    // On cards that are not removable this changes nothing, not even hiding a button that is
    // there.
    if (!_canRemove) return;
    if (Buttons::MyButton* remove = _removeButton.Get()) remove->GetSceneObject().SetActive(value);
}

bool PetCollectionItem::IsRemoveShown() const {
    const Buttons::MyButton* remove = _removeButton.Get();
    return _canRemove && remove && remove->GetSceneObject().IsActiveSelf();
}

} // namespace UI::Windows
