#pragma once
// The guidance arrow PlayerGPS lays at the character's feet: a flat arrow (the inner `Arrow`, which
// slides forward and back) with its distance label floating over it. One alpha fades the arrow's
// shapes and the label together. The "GpsArrow" template builds it.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace Engine {
class MeshRenderer;
class SceneObject;
class Transform;
class World;
namespace UI {
class CanvasGroup;
class Text;
} // namespace UI
} // namespace Engine

namespace Gameplay::Characters {

class GpsArrow : public Engine::Component {
public:
    static constexpr std::string_view kTemplateName = "GpsArrow";

    struct Parts {
        Engine::Transform* arrow = nullptr;
        Engine::UI::Text* text = nullptr;
        Engine::UI::CanvasGroup* canvasGroup = nullptr;
        std::vector<Engine::MeshRenderer*> shapes;   // faded with the label
    };

    static void RegisterTemplate();
    static Engine::SceneObject& Build(Engine::World& world);

    void Setup(const Parts& parts);

    Engine::Transform* Arrow() const;
    Engine::UI::Text* Text() const { return _text.Get(); }
    float GetAlpha() const { return _alpha; }
    void SetAlpha(float alpha);   // clamped to [0, 1]

private:
    struct Shape {
        Engine::Ref<Engine::MeshRenderer> renderer;
        Engine::Color color;   // its colour at full alpha
    };

    Engine::Ref<Engine::SceneObject> _arrow;
    Engine::Ref<Engine::UI::Text> _text;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    std::vector<Shape> _shapes;
    float _alpha = 1.0f;
};

} // namespace Gameplay::Characters
