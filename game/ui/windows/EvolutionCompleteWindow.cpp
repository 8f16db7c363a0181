/*
 * Fills the labels and pictures handed over by Setup with one pet's data whenever Init gets a
 * record. Setup has to come first, since Init skips a part that was not set. Name and picture come
 * from the collection's settings for the pet's type, the numbers and stars from PetStatsText, with
 * level and stage read from the record.
 */
#include "game/ui/windows/EvolutionCompleteWindow.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/pets/collection/PetCollection.h"
#include "game/pets/config/PetSettingsConfig.h"
#include "game/ui/icons/GameIcons.h"
#include "game/ui/windows/PetStatsText.h"

namespace UI::Windows {

void EvolutionCompleteWindow::Setup(const PetPresentation& parts) {
    _petIcon = parts.petIcon;
    _nameLabel = parts.nameLabel;
    _damageLabel = parts.damageLabel;
    _healthLabel = parts.healthLabel;
    _stars.clear();
    for (Engine::SceneObject* star : parts.stars) _stars.emplace_back(star);
}

void EvolutionCompleteWindow::Init(const Gameplay::Characters::PetRecord& record) {
    const Gameplay::Characters::PetCollection* collection = Gameplay::Characters::PetCollection::Instance();
    // An empty record or a missing collection leaves whatever the window showed before.
    if (!record || !collection) return;
    const Gameplay::Characters::PetSettingsConfig& settings = collection->SettingsOf(record->Type);
    const int level = record->State->Level;
    const Infrastructure::PetStage stage = record->Stage;
    const Icons::GameIcons& icons = Icons::GameIcons::Default();
    if (Engine::UI::Image* icon = _petIcon.Get()) {
        // The general picture of the type and stage is handed over as the fallback for the stage's
        // own icon.
        icon->SetSprite(&icons.FindOr(settings.Stage(stage).Icon(), icons.Pet(record->Type, stage)));
    }
    if (Engine::UI::Text* name = _nameLabel.Get()) name->SetText(settings.Name());
    if (Engine::UI::Text* damage = _damageLabel.Get()) damage->SetText(std::to_string(PetStatsText::Damage(settings, level, stage)));
    if (Engine::UI::Text* health = _healthLabel.Get()) health->SetText(std::to_string(PetStatsText::Health(settings, level, stage)));
    PetStatsText::ShowStars(_stars, stage);
}

} // namespace UI::Windows
