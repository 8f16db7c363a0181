/*
 * Passes its live images to the shared blackout and remembers what it changed, so that Clean
 * undoes only its own effects. Clean may run twice, from the step and from OnDisable, and the two
 * flags make the second run do nothing.
 */
#include "game/tutorials/targets/BlackoutTarget.h"

#include "engine/ui/Image.h"
#include "game/player/input/TouchInput.h"
#include "game/tutorials/pointers/BlackoutDemonstrator.h"

namespace Gameplay::Tutorials {

void BlackoutTarget::SetImages(const std::vector<Engine::UI::Image*>& images) {
    _images.clear();
    for (Engine::UI::Image* image : images) _images.emplace_back(image);
}

std::vector<Engine::UI::Image*> BlackoutTarget::Images() const {
    std::vector<Engine::UI::Image*> images;
    for (const Engine::Ref<Engine::UI::Image>& image : _images) {
        if (Engine::UI::Image* live = image.Get()) images.push_back(live);
    }
    return images;
}

void BlackoutTarget::OnStart() {
    TargetBase::OnStart();
    BlackoutDemonstrator::ShowBlackout(Images(), _settings.scale, 0.0f);
    _showing = true;
    if (_settings.blockControl) SetControlBlocked(true);
    Complete();
}

void BlackoutTarget::Clean() {
    // The blackout is shared, so a target that is not showing must not hide one that belongs to
    // another.
    if (_showing) BlackoutDemonstrator::HideBlackout(0.0f);
    _showing = false;
    SetControlBlocked(false);
}

// Runs when the object is deactivated or destroyed too.
void BlackoutTarget::OnDisable() { Clean(); }

void BlackoutTarget::SetControlBlocked(bool blocked) {
    // Touch input is switched only on a real change, so cleaning a target that never blocked
    // control leaves the input alone.
    if (_controlBlocked == blocked) return;
    _controlBlocked = blocked;
    Infrastructure::TouchInput::SetActive(!blocked);
}

} // namespace Gameplay::Tutorials
