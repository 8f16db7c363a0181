/*
 * Holds the game's virtual cameras and chooses between them by priority: the shown view gets 1 and
 * the others 0. SetViews must run before Awake, which records the player view's distance as the
 * base for later zooms and makes a far view if none was given. Callers elsewhere reach the cameras
 * through functions that look up Instance(), which return null or do nothing when there is no
 * provider. Shake works apart from the choice of view, by tweening the noise gain of the player
 * view.
 */
#include "game/player/camera/CameraProvider.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenSystem.h"

namespace Gameplay::Providers {

namespace {

// A far view made at run time: the player view's placement, lens, targets, body and noise.
void CopyView(const Engine::VirtualCamera& from, Engine::VirtualCamera& to) {
    const Engine::Transform& source = from.GetTransform();
    to.GetTransform().SetLocalPositionAndRotation(source.GetLocalPosition(), source.GetLocalRotation());
    to.GetTransform().SetLocalScale(source.GetLocalScale());
    to.fieldOfView = from.fieldOfView;
    to.SetFollow(from.GetFollow());
    to.SetLookAt(from.GetLookAt());
    // Only a FramingFollow body is carried over; with another kind the new view gets no body here.
    // Body and noise are copied by value, so later changes to the player view's distance or gain
    // don't reach the far view.
    if (auto* framing = dynamic_cast<const Engine::FramingFollow*>(from.GetBody())) {
        to.SetBody<Engine::FramingFollow>() = *framing;
    }
    if (const Engine::CameraNoise* noise = from.GetNoise()) to.AddNoise() = *noise;
}

} // namespace

void CameraProvider::SetViews(const Views& views) {
    _mainCamera = views.mainCamera;
    _brain = views.brain;
    _player = views.player;
    _farPlayer = views.farPlayer;
    _target = views.target;
    _petTarget = views.petTarget;
}

void CameraProvider::Awake() {
    // The base call comes first because UpdatePriority works through Instance().
    Singleton::Awake();
    UpdatePriority(CameraType::PlayerCamera);
    float distance = 0.0f;
    _noiseView = _player;
    // A failed read writes -1 into the local only, so _defaultDistance keeps its initial value
    // when the player view has no framing body.
    if (TryGetDistance(_player.Get(), distance)) _defaultDistance = distance;
    if (!_farPlayer) CreateFarPlayer();
    // A far view created just above missed the UpdatePriority call, so its priority is set here.
    if (_farPlayer) _farPlayer->SetPriority(0);
}

void CameraProvider::CreateFarPlayer() {
    Engine::VirtualCamera* player = _player.Get();
    if (!player) return;
    // The far view shares the player view's parent, so the local placement that CopyView copies
    // puts it at the same spot in the world. The two differ only once ChangeDistance gives them
    // different distances.
    Engine::SceneObject& object = GetWorld().CreateObject("FarPlayerCamera", player->GetTransform().GetParent());
    auto& view = object.AddComponent<Engine::VirtualCamera>();
    CopyView(*player, view);
    _farPlayer = view;
}

Engine::Camera* CameraProvider::MainCamera() {
    CameraProvider* provider = Instance();
    return provider ? provider->_mainCamera.Get() : nullptr;
}

Engine::CameraBrain* CameraProvider::Brain() {
    CameraProvider* provider = Instance();
    return provider ? provider->_brain.Get() : nullptr;
}

Engine::VirtualCamera* CameraProvider::Player() {
    CameraProvider* provider = Instance();
    return provider ? provider->_player.Get() : nullptr;
}

Engine::VirtualCamera* CameraProvider::FarPlayer() {
    CameraProvider* provider = Instance();
    return provider ? provider->_farPlayer.Get() : nullptr;
}

Engine::VirtualCamera* CameraProvider::Target() {
    CameraProvider* provider = Instance();
    return provider ? provider->_target.Get() : nullptr;
}

Engine::VirtualCamera* CameraProvider::PetTarget() {
    CameraProvider* provider = Instance();
    return provider ? provider->_petTarget.Get() : nullptr;
}

Engine::VirtualCamera* CameraProvider::ViewOf(CameraType type) const {
    switch (type) {
        case CameraType::PlayerCamera: return _player.Get();
        case CameraType::FarPlayerCamera: return _farPlayer.Get();
        case CameraType::TargetCamera: return _target.Get();
        case CameraType::PetTargetCamera: return _petTarget.Get();
    }
    return nullptr;
}

void CameraProvider::UpdatePriority(CameraType type) {
    CameraProvider* provider = Instance();
    if (!provider) return;
    for (CameraType each : {CameraType::PlayerCamera, CameraType::FarPlayerCamera, CameraType::TargetCamera,
                            CameraType::PetTargetCamera}) {
        // A view that isn't set is skipped, so a scene may leave some out.
        if (Engine::VirtualCamera* view = provider->ViewOf(each)) view->SetPriority(each == type ? 1 : 0);
    }
}

void CameraProvider::ShowPetTarget(float rotY) {
    CameraProvider* provider = Instance();
    if (!provider) return;
    // Folded by half turns into -90 to 90, so the camera keeps to one side of the scene and may
    // see the pet from the opposite direction. With an offset of 30 and rotY of 200, 230 becomes
    // 50; exactly 90 stays as it is.
    float angle = provider->_petAngleOffset + rotY;
    while (angle > 90.0f) angle -= 180.0f;
    while (angle < -90.0f) angle += 180.0f;
    if (Engine::VirtualCamera* view = provider->_petTarget.Get()) {
        Engine::Transform& transform = view->GetTransform();
        // Only the yaw is replaced; the authored pitch and roll stay.
        const Engine::Vector3 euler = transform.GetEulerAngles();
        transform.SetEulerAngles({euler.x, angle, euler.z});
    }
    UpdatePriority(CameraType::PetTargetCamera);
}

void CameraProvider::ShowPetTargetFacing(float yaw) {
    CameraProvider* provider = Instance();
    if (!provider) return;
    if (Engine::VirtualCamera* view = provider->_petTarget.Get()) {
        Engine::Transform& transform = view->GetTransform();
        const Engine::Vector3 euler = transform.GetEulerAngles();
        // The yaw is used as given, with neither the offset nor the folding of ShowPetTarget: 200
        // stays 200.
        transform.SetEulerAngles({euler.x, yaw, euler.z});
    }
    UpdatePriority(CameraType::PetTargetCamera);
}

void CameraProvider::SetTarget(Engine::Transform* target) { SetupCamera(Target(), target); }

void CameraProvider::SetPetTarget(Engine::Transform* target) { SetupCamera(PetTarget(), target); }

void CameraProvider::SetPlayerTarget(Engine::Transform* target) {
    // Both views must follow the same target, or switching between near and far would also change
    // the subject.
    SetupCamera(Player(), target);
    SetupCamera(FarPlayer(), target);
}

void CameraProvider::SetupCamera(Engine::VirtualCamera* camera, Engine::Transform* target) {
    if (!camera) return;
    camera->SetFollow(target);
    camera->SetLookAt(target);
}

void CameraProvider::SetBlend(float time, const Engine::AnimationCurve* curve) {
    Engine::CameraBrain* brain = Brain();
    if (!brain) return;
    brain->defaultBlend.time = time;
    if (curve) {
        // The curve is copied into the brain, and the blend stays the default until the next
        // SetBlend.
        brain->defaultBlend.style = Engine::BlendStyle::Custom;
        brain->defaultBlend.curve = *curve;
    } else {
        brain->defaultBlend.style = Engine::BlendStyle::EaseInOut;
    }
}

void CameraProvider::ChangeDistance(float multiplier, float farMultiplier) {
    CameraProvider* provider = Instance();
    if (!provider) return;
    // Both distances are multiples of the base recorded in Awake, not of the current distance, so
    // repeated calls don't add up. With a base of 10, (1.5, 2) gives 15 and 20, and (1, 1) then
    // puts both at 10. The far view uses the player's base too.
    SetDistance(provider->_player.Get(), provider->_defaultDistance * multiplier);
    SetDistance(provider->_farPlayer.Get(), provider->_defaultDistance * farMultiplier);
}

void CameraProvider::SetDistance(Engine::VirtualCamera* camera, float distance) {
    if (!camera) return;
    if (auto* framing = dynamic_cast<Engine::FramingFollow*>(camera->GetBody())) framing->cameraDistance = distance;
}

bool CameraProvider::TryGetDistance(const Engine::VirtualCamera* camera, float& distance) {
    // A null camera, a missing body and a body of another kind all end here as null, and the
    // caller gets false with a distance of -1.
    const auto* framing = camera ? dynamic_cast<const Engine::FramingFollow*>(camera->GetBody()) : nullptr;
    if (!framing) {
        distance = -1.0f;
        return false;
    }
    distance = framing->cameraDistance;
    return true;
}

void CameraProvider::Shake(float amplitude, float frequency, float duration) {
    CameraProvider* provider = Instance();
    if (!provider) return;
    const ShakeDefaults& defaults = provider->_shakeDefaults;
    // Zero stands for "use the default", so a caller can't ask for a zero amplitude, frequency or
    // duration by passing it.
    if (amplitude == 0.0f) amplitude = defaults.amplitude;
    if (frequency == 0.0f) frequency = defaults.frequency;
    if (duration == 0.0f) duration = defaults.duration;
    Engine::VirtualCamera* noisy = provider->_noiseView.Get();
    if (!noisy || !noisy->GetNoise()) return;

    noisy->GetNoise()->frequencyGain = frequency;
    provider->_shakeRise.Kill();
    // The gain climbs for the first half and falls for the second: amplitude 2 over 0.4 seconds
    // goes from 0 to 2 in 0.2 seconds, then back to 0 in 0.2.
    const float half = duration * 0.5f;
    Engine::Ref<Engine::VirtualCamera> view = noisy;
    const auto setGain = [view](float gain) {
        // The view and its noise are looked up at each step, as either may be gone while the tween
        // runs.
        if (Engine::CameraNoise* noise = view ? view->GetNoise() : nullptr) noise->amplitudeGain = gain;
    };
    // Only the rise is kept: a later shake cuts a rise short but lets a fall finish under it.
    provider->_shakeRise = provider->GetWorld()
                               .System<Engine::TweenSystem>()
                               .To([] { return 0.0f; }, setGain, amplitude, half)
                               .SetLink(*noisy)
                               .OnComplete([view, setGain, amplitude, half] {
                                   // The fall takes its world from the view and captures nothing
                                   // of the provider, so it doesn't depend on the provider still
                                   // being there.
                                   if (!view) return;
                                   view->GetWorld()
                                       .System<Engine::TweenSystem>()
                                       .To([amplitude] { return amplitude; }, setGain, 0.0f, half)
                                       .SetLink(*view);
                               });
}

} // namespace Gameplay::Providers
