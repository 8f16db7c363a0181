#pragma once
// The bounce of a team element's badge ("LEVEL UP", "EVOLVE"): its text bobs up and down while its
// picture swells and shrinks, endlessly while the badge is shown, paused while it is hidden.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class SceneObject;
}

namespace UI::Views {

class PetTeamNotificationAnimation : public Engine::Component {
public:
    struct Settings {
        float textMoveYValue = 10.0f;   // local units
        float textMoveTime = 0.5f;      // seconds each way
        float imageScaleFactor = 1.2f;
        float imageScaleTime = 0.5f;    // seconds each way
    };
    // Before the creation call.
    void Setup(Engine::SceneObject* text, Engine::SceneObject* image, const Settings& settings);

    bool IsPlaying() const { return _sequence.IsPlaying(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::SceneObject> _text;
    Engine::Ref<Engine::SceneObject> _image;
    Settings _settings;
    float _textHeight = 0.0f;
    Engine::Vector3 _imageScale{1.0f};
    Engine::Sequence _sequence;
};

} // namespace UI::Views
