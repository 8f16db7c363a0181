#pragma once
// The owner's level and experience on the play HUD: the level (shown from 1), "30 / 100" of the
// experience the level needs, and a bar filled to that share. At the last owner level, where
// experience no longer grows, the bar is full and reads "MAX".
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class Image;
class Text;
} // namespace Engine::UI

namespace Gameplay::Characters {
class PetOwnerConfig;
}

namespace UI::Views {

class PlayerLevelView : public Engine::Component {
public:
    static constexpr char kExperienceText[] = "{0} / {1}";
    static constexpr char kMaxText[] = "MAX";

    struct Parts {
        Engine::UI::Text* levelLabel = nullptr;
        Engine::UI::Text* experienceLabel = nullptr;
        Engine::UI::Image* experienceFill = nullptr;   // a filled image
    };
    // Before the creation call: the owner levels the character's configuration authors.
    void Setup(const Parts& parts, std::shared_ptr<const Gameplay::Characters::PetOwnerConfig> config);

    void ShowLevel();
    void ShowExperience();

    void Start() override;

private:
    void LevelChanged(int) {
        ShowLevel();
        ShowExperience();
    }
    void ExperienceChanged(float) { ShowExperience(); }

    Engine::Ref<Engine::UI::Text> _levelLabel;
    Engine::Ref<Engine::UI::Text> _experienceLabel;
    Engine::Ref<Engine::UI::Image> _experienceFill;
    std::shared_ptr<const Gameplay::Characters::PetOwnerConfig> _config;
};

} // namespace UI::Views
