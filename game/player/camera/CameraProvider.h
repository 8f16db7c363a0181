#pragma once
// The scene-wide service through which the game chooses what the camera shows: it owns the four
// virtual cameras (the player view, the wider view while the player moves, a shot of a target, a
// shot of a freed pet) and the brain that blends between them. Exactly one view has priority 1.
// Every operation is static and acts on the instance; with no instance (a scene being torn down)
// it does nothing.
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "game/infrastructure/Singleton.h"

namespace Engine {
class Camera;
class CameraBrain;
class Transform;
class VirtualCamera;
} // namespace Engine

namespace Gameplay::Providers {

class CameraProvider : public Infrastructure::Singleton<CameraProvider> {
public:
    enum class CameraType { PlayerCamera = 0, FarPlayerCamera = 1, TargetCamera = 2, PetTargetCamera = 3 };

    // What the camera rig's builder wires before the creation call runs. `farPlayer` may be null:
    // the provider then makes one like the player view.
    struct Views {
        Engine::Camera* mainCamera = nullptr;
        Engine::CameraBrain* brain = nullptr;
        Engine::VirtualCamera* player = nullptr;
        Engine::VirtualCamera* farPlayer = nullptr;
        Engine::VirtualCamera* target = nullptr;
        Engine::VirtualCamera* petTarget = nullptr;
    };
    struct ShakeDefaults {
        float amplitude = 1.0f;   // noise amplitude gain at the peak
        float frequency = 1.0f;   // noise frequency gain
        float duration = 0.5f;    // seconds, both halves
    };

    static constexpr float kDefaultPetAngleOffset = -120.0f;

    void SetViews(const Views& views);
    void SetShakeDefaults(const ShakeDefaults& defaults) { _shakeDefaults = defaults; }
    void SetPetAngleOffset(float degrees) { _petAngleOffset = degrees; }

    static Engine::Camera* MainCamera();
    static Engine::CameraBrain* Brain();
    static Engine::VirtualCamera* Player();
    static Engine::VirtualCamera* FarPlayer();
    static Engine::VirtualCamera* Target();
    static Engine::VirtualCamera* PetTarget();

    static void ShowPlayer() { UpdatePriority(CameraType::PlayerCamera); }
    static void ShowFarPlayer() { UpdatePriority(CameraType::FarPlayerCamera); }
    static void ShowTarget() { UpdatePriority(CameraType::TargetCamera); }
    // Turns the pet view to `_petAngleOffset` + rotY (degrees), folded into [-90, 90], then shows it.
    static void ShowPetTarget(float rotY);
    // Turns the pet view to look along `yaw` (degrees, as given), then shows it.
    static void ShowPetTargetFacing(float yaw);
    // The view of `type` gets priority 1, every other existing view 0.
    static void UpdatePriority(CameraType type);

    static void SetTarget(Engine::Transform* target);
    static void SetPetTarget(Engine::Transform* target);
    // The player view and the far view both follow and look at `target`.
    static void SetPlayerTarget(Engine::Transform* target);
    static void SetupCamera(Engine::VirtualCamera* camera, Engine::Transform* target);

    // The brain's next blends take `time` seconds, shaped by `curve` when given, else eased in and out.
    static void SetBlend(float time, const Engine::AnimationCurve* curve = nullptr);
    // Follow distances as multiples of the player view's distance found at creation.
    static void ChangeDistance(float multiplier, float farMultiplier);
    // The framing follow distance of `camera`; false, with -1, when it has no framing follow body.
    static bool TryGetDistance(const Engine::VirtualCamera* camera, float& distance);
    // A zero argument takes the authored default. The noise amplitude gain rises to `amplitude`
    // over half the duration and falls back over the other half.
    static void Shake(float amplitude = 0.0f, float frequency = 0.0f, float duration = 0.0f);

    float DefaultDistance() const { return _defaultDistance; }

    void Awake() override;

private:
    Engine::VirtualCamera* ViewOf(CameraType type) const;
    void CreateFarPlayer();
    static void SetDistance(Engine::VirtualCamera* camera, float distance);

    Engine::Ref<Engine::Camera> _mainCamera;
    Engine::Ref<Engine::CameraBrain> _brain;
    Engine::Ref<Engine::VirtualCamera> _player;
    Engine::Ref<Engine::VirtualCamera> _farPlayer;
    Engine::Ref<Engine::VirtualCamera> _target;
    Engine::Ref<Engine::VirtualCamera> _petTarget;
    Engine::Ref<Engine::VirtualCamera> _noiseView;   // the player view found at creation: what Shake drives
    Engine::Tween _shakeRise;
    ShakeDefaults _shakeDefaults;
    float _petAngleOffset = kDefaultPetAngleOffset;
    float _defaultDistance = 0.0f;
};

} // namespace Gameplay::Providers
