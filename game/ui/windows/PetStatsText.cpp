/*
 * Turns a pet's settings into the whole numbers and stars the windows show; the methods keep no
 * state.
 */
#include "game/ui/windows/PetStatsText.h"

#include "engine/base/Format.h"
#include "engine/core/SceneObject.h"
#include "game/pets/config/PetSettingsConfig.h"

namespace UI::Windows {

int PetStatsText::Damage(const Gameplay::Characters::PetSettingsConfig& settings, int level, Infrastructure::PetStage stage) {
    return static_cast<int>(settings.GetDamage(level, stage));
}

int PetStatsText::Health(const Gameplay::Characters::PetSettingsConfig& settings, int level, Infrastructure::PetStage stage) {
    return static_cast<int>(settings.GetHealth(level, stage));
}

// Subtracts numbers already truncated, so 12.9 rising to 13.1 reads as 12 with +1.
std::string PetStatsText::WithGain(int current, int preview) { return Engine::Format(kGainText, current, preview - current); }

// With three stars at stage 1, stars 0 and 1 are on and 2 is off; empty references are skipped.
void PetStatsText::ShowStars(const std::vector<Engine::Ref<Engine::SceneObject>>& stars, Infrastructure::PetStage stage) {
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (Engine::SceneObject* star = stars[i].Get()) star->SetActive(static_cast<int>(stage) >= static_cast<int>(i));
    }
}

} // namespace UI::Windows
