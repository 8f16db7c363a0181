/*
 * Fills the freed pet's card from its spawn data, the pet collection's settings and the stat
 * texts. Setup stores the widgets and Init writes them once, so Init has to follow Setup, and each
 * widget that is absent is skipped.
 */
#include "game/ui/windows/UnblockPetWindow.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/pets/collection/PetCollection.h"
#include "game/pets/config/PetSettingsConfig.h"
#include "game/ui/icons/GameIcons.h"
#include "game/ui/windows/PetStatsText.h"

namespace UI::Windows {

void UnblockPetWindow::Setup(const PetPresentation& parts, Engine::UI::Text* buttonLabel) {
    _petIcon = parts.petIcon;
    _nameLabel = parts.nameLabel;
    _damageLabel = parts.damageLabel;
    _healthLabel = parts.healthLabel;
    _buttonLabel = buttonLabel;
    // Clearing first makes a repeated Setup replace the stars instead of adding to them.
    _stars.clear();
    for (Engine::SceneObject* star : parts.stars) _stars.emplace_back(star);
}

void UnblockPetWindow::Init(const Gameplay::Characters::PetSpawnData& data) {
    const Gameplay::Characters::PetCollection* collection = Gameplay::Characters::PetCollection::Instance();
    // Without a collection there are no settings to read, so every widget keeps what it showed
    // before.
    if (!collection) return;
    const Gameplay::Characters::PetSettingsConfig& settings = collection->SettingsOf(data.Type());
    const int level = data.State().Level;
    const Icons::GameIcons& icons = Icons::GameIcons::Default();
    if (Engine::UI::Image* icon = _petIcon.Get()) {
        // The icon set for the pet's stage is looked up first; the general picture for its type
        // and stage is the fallback.
        icon->SetSprite(&icons.FindOr(settings.Stage(data.Stage()).Icon(), icons.Pet(data.Type(), data.Stage())));
    }
    if (Engine::UI::Text* name = _nameLabel.Get()) name->SetText(settings.Name());
    if (Engine::UI::Text* damage = _damageLabel.Get()) {
        damage->SetText(std::to_string(PetStatsText::Damage(settings, level, data.Stage())));
    }
    if (Engine::UI::Text* health = _healthLabel.Get()) {
        health->SetText(std::to_string(PetStatsText::Health(settings, level, data.Stage())));
    }
    // The choice is made once, from the team's room at this moment; a place taken or freed later
    // does not change the label.
    if (Engine::UI::Text* label = _buttonLabel.Get()) label->SetText(collection->HasTeamPlace() ? kToTeamText : kToCollectionText);
    PetStatsText::ShowStars(_stars, data.Stage());
}

} // namespace UI::Windows
