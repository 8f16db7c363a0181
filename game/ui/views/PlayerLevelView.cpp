/*
 * Shows the player's level and progress towards the next one. Start draws both from the saved data
 * and then subscribes to their changes, so the view is right before the first event arrives.
 */
#include "game/ui/views/PlayerLevelView.h"

#include <algorithm>
#include <string>

#include "engine/base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/infrastructure/saving/PlayerSavedData.h"
#include "game/pets/config/PetOwnerConfig.h"

namespace UI::Views {

using Infrastructure::PlayerSavedData;

void PlayerLevelView::Setup(const Parts& parts, std::shared_ptr<const Gameplay::Characters::PetOwnerConfig> config) {
    _levelLabel = parts.levelLabel;
    _experienceLabel = parts.experienceLabel;
    _experienceFill = parts.experienceFill;
    // The config is shared, so it stays alive for as long as this view holds it.
    _config = std::move(config);
}

void PlayerLevelView::Start() {
    ShowLevel();
    ShowExperience();
    Listen(PlayerSavedData::OnLevelChanged, this, &PlayerLevelView::LevelChanged);
    Listen(PlayerSavedData::OnExperienceChanged, this, &PlayerLevelView::ExperienceChanged);
}

void PlayerLevelView::ShowLevel() {
    // Saved levels count from zero, so level 0 is shown as 1.
    if (Engine::UI::Text* label = _levelLabel.Get()) label->SetText(std::to_string(PlayerSavedData::PetOwnerLevel() + 1));
}

void PlayerLevelView::ShowExperience() {
    const int level = PlayerSavedData::PetOwnerLevel();
    const float experience = PlayerSavedData::PetOwnerExperience();
    Engine::UI::Text* label = _experienceLabel.Get();
    Engine::UI::Image* fill = _experienceFill.Get();
    // Experience stops at the last level: there is nothing left to fill.
    if (!_config || level >= _config->MaxLevel() - 1) {
        // With MaxLevel() of 20 this is reached from level 19 on. A missing config ends up here
        // too, which keeps the lookup below from using a null pointer.
        if (label) label->SetText(kMaxText);
        if (fill) fill->SetFillAmount(1.0f);
        return;
    }
    const float need = _config->Level(level).ExperienceToNextLevel();
    // Both numbers lose their fraction: 49.9 experience reads as 49.
    if (label) label->SetText(Engine::Format(kExperienceText, static_cast<int>(experience), static_cast<int>(need)));
    // 50 of 200 fills a quarter, anything above the need stays at full, and a need of zero shows a
    // full bar instead of dividing by it.
    if (fill) fill->SetFillAmount(need > 0.0f ? std::clamp(experience / need, 0.0f, 1.0f) : 1.0f);
}

} // namespace UI::Views
