#pragma once
// Darkens the screen with holes over its images (the buttons to press) and, with blockControl, takes
// the joystick away meanwhile. Completes at once; the step's clean lifts the darkening and gives control
// back. So does the target's going (a restart, a next level), so the joystick is never left dead.
#include <vector>

#include "engine/core/Ref.h"
#include "game/tutorials/targets/TargetBase.h"

namespace Engine::UI {
class Image;
}

namespace Gameplay::Tutorials {

class BlackoutTarget : public TargetBase {
public:
    struct Settings {
        float scale = 1.0f;          // of each hole, against its image's size
        bool blockControl = false;
    };

    void Setup(const Settings& settings) { _settings = settings; }
    void SetImages(const std::vector<Engine::UI::Image*>& images);
    std::vector<Engine::UI::Image*> Images() const;
    bool IsShowing() const { return _showing; }

    void OnStart() override;
    void Clean() override;
    void OnDisable() override;
    std::string_view Kind() const override { return "Blackout"; }

private:
    void SetControlBlocked(bool blocked);

    Settings _settings;
    std::vector<Engine::Ref<Engine::UI::Image>> _images;
    bool _showing = false;
    bool _controlBlocked = false;
};

} // namespace Gameplay::Tutorials
