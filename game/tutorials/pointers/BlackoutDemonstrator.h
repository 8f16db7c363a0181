#pragma once
// The game's one darkening overlay, reached statically: made at first use from the
// "BlackoutImageDemonstrator" template (built in when none is registered) and made again when the canvas
// it stood in went away. Every show replaces the holes of the one before.
#include <vector>

namespace Engine::UI {
class Image;
struct Sprite;
} // namespace Engine::UI

namespace Gameplay::Tutorials {

class ImageDemonstratorWithBlackout;

class BlackoutDemonstrator {
public:
    static void ShowBlackout(Engine::UI::Image& image, float scale, float appearTime,
                             const Engine::UI::Sprite* overrideSprite = nullptr);
    static void ShowWithBlackout(Engine::UI::Image& image, float scale, float appearTime,
                                 const Engine::UI::Sprite* overrideSprite = nullptr) {
        ShowBlackout(image, scale, appearTime, overrideSprite);
    }
    static void ShowBlackout(const std::vector<Engine::UI::Image*>& images, float scale, float appearTime);
    static void HideBlackout(float hideTime);
    static void HideBlackout(Engine::UI::Image& /*image*/, float hideTime) { HideBlackout(hideTime); }

    // The overlay, made when missing; null without a world.
    static ImageDemonstratorWithBlackout* Overlay();
    // The overlay if it exists, never made.
    static ImageDemonstratorWithBlackout* Existing();
};

} // namespace Gameplay::Tutorials
