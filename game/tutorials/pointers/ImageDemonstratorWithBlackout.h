#pragma once
// The darkening overlay: it darkens a whole canvas except for holes over the images the player should
// look at. Each hole is an inverted mask shaped like its image (nested, so every mask cuts one more hole)
// with the dark image under the last one, so touches go through the holes to the images and are caught
// everywhere else. One overlay serves the game (see BlackoutDemonstrator); every show replaces the
// holes of the one before.
#include <deque>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class SceneObject;
class World;
namespace UI {
class CanvasGroup;
class Image;
class RectTransform;
struct Sprite;
} // namespace UI
} // namespace Engine

namespace Gameplay::Tutorials {

class ImageDemonstratorWithBlackout : public Engine::Component {
public:
    static constexpr std::string_view kTemplateName = "BlackoutImageDemonstrator";
    static constexpr float kBlackoutMargin = 500.0f;   // canvas units the dark image reaches past the canvas

    struct Parts {
        Engine::UI::CanvasGroup* canvasGroup = nullptr;
        Engine::UI::Image* blackout = nullptr;       // the dark image
        Engine::UI::Image* maskTemplate = nullptr;   // an inactive image with an inverted mask, copied per hole
    };

    static void RegisterTemplate();
    static Engine::SceneObject& Build(Engine::World& world);

    void Setup(const Parts& parts);

    // Holes over `images` (each `scale` times its size), the first image's canvas darkened; nothing for
    // an empty list. `overrideSprite` shapes a single hole instead of its image's sprite.
    void Show(Engine::UI::Image& image, float scale, float appearTime, const Engine::UI::Sprite* overrideSprite = nullptr);
    void Show(const std::vector<Engine::UI::Image*>& images, float scale, float appearTime);
    // Fades out over `hideTime` seconds, then deactivates.
    void Hide(float hideTime);

    bool IsShown() const { return _shown; }
    // The holes in use, in nesting order.
    std::vector<Engine::UI::Image*> Masks() const;
    Engine::UI::Image* Blackout() const { return _blackout.Get(); }

    void Awake() override;

private:
    void Reset();
    bool MoveInto(Engine::UI::Image& image);
    Engine::UI::Image* TakeMask(Engine::UI::RectTransform& parent);
    void Place(Engine::UI::Image& mask, Engine::UI::Image& image, float scale, const Engine::UI::Sprite* sprite);
    void Darken(Engine::UI::RectTransform& under);
    void FadeIn(float appearTime);

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Image> _blackout;
    Engine::Ref<Engine::UI::Image> _maskTemplate;
    std::vector<Engine::Ref<Engine::UI::Image>> _masks;
    std::deque<Engine::Ref<Engine::UI::Image>> _pool;
    unsigned _showCount = 0;   // a hide's fade deactivates only when no show came after it
    bool _shown = false;
};

} // namespace Gameplay::Tutorials
