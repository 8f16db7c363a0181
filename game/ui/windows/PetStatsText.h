#pragma once
// How the windows write a pet's numbers and stars: damage and health at a level and stage truncated
// to whole numbers in the invariant culture, a gain in the light green colour tag, and star i shown
// while the stage is at least i.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/infrastructure/Enums.h"

namespace Engine {
class SceneObject;
}

namespace Gameplay::Characters {
class PetSettingsConfig;
}

namespace UI::Windows {

struct PetStatsText {
    static constexpr char kGainText[] = "{0} <color=#b4ff00>(+{1})</color>";

    static int Damage(const Gameplay::Characters::PetSettingsConfig& settings, int level, Infrastructure::PetStage stage);
    static int Health(const Gameplay::Characters::PetSettingsConfig& settings, int level, Infrastructure::PetStage stage);
    // "12 <color=#b4ff00>(+3)</color>"
    static std::string WithGain(int current, int preview);
    static void ShowStars(const std::vector<Engine::Ref<Engine::SceneObject>>& stars, Infrastructure::PetStage stage);
};

} // namespace UI::Windows
