/*
 * Builds a level gate and keeps the way shut until the pet owner's level reaches levelToOpen.
 * Awake fits the barrier to the settings, and Start decides: a level already reached opens the
 * gate without a show, otherwise the gate prepares its sign and listens for level changes. When
 * the level comes, a routine moves the camera to the gate, opens it, may wait for a window that a
 * listener shows, and returns to the player. The _started and _waitingForLevel flags let the gate
 * pause and resume listening as it is disabled and enabled.
 */
#include "game/gates/LevelGates.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitivePart.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/aliens/boss/BossDoorAnimation.h"
#include "game/gates/LevelRequiredShow.h"
#include "game/infrastructure/AuthoredFields.h"
#include "game/infrastructure/CollisionChecker.h"
#include "game/infrastructure/GameSounds.h"
#include "game/infrastructure/MyVibration.h"
#include "game/infrastructure/saving/PlayerSavedData.h"
#include "game/player/camera/CameraProvider.h"
#include "game/player/input/TouchInput.h"
#include "game/widgets/LookAtCamera.h"

namespace Gameplay::Objects {

namespace {

using Engine::PrimitiveShape;
using Engine::SceneObject;
using Engine::Vector3;
using Providers::CameraProvider;

constexpr float kHeight = 2.0f;          // of the blocking box and the posts
constexpr float kDepth = 0.4f;
constexpr float kBarHeight = 1.0f;
constexpr float kSignHeight = 2.7f;
constexpr float kTriggerReach = 2.5f;    // beyond half the width
constexpr float kCanvasUnit = 0.01f;
constexpr Engine::Vector2 kSignSize{320.0f, 64.0f};
constexpr Engine::Color kPostColor{0.36f, 0.34f, 0.42f, 1.0f};
constexpr Engine::Color kBarColor{0.95f, 0.35f, 0.2f, 1.0f};
constexpr Engine::Color kLockColor{0.95f, 0.78f, 0.2f, 1.0f};
constexpr Engine::Color kSignBackColor{0.55f, 0.08f, 0.08f, 0.92f};
constexpr double kMaxLevelToOpen = 1000.0;   // owner levels

Engine::Transform& AddPart(Engine::World& world, Engine::Transform& parent, std::string name, PrimitiveShape shape,
                           Vector3 position, Vector3 scale, Engine::Color color) {
    return Engine::CreatePrimitivePart(world, parent, std::move(name), shape, position, scale, color).GetTransform();
}

// The trigger and the visible panel are separate children, so the panel can be switched off while
// the trigger stays active. The show component sits on their common parent and is wired last, when
// all its pieces exist.
LevelRequiredShow& AddSign(Engine::World& world, Engine::Transform& parent) {
    SceneObject& signObject = world.CreateObject("LevelRequiredShow", &parent);
    SceneObject& trigger = world.CreateObject("Trigger", &signObject.GetTransform());
    auto& sphere = trigger.AddComponent<Engine::SphereCollider>();
    sphere.SetTrigger(true);
    // 2.5 + 1.5 gives a radius of 4 whatever the gate's width; FitBarrier does not change it.
    sphere.SetRadius(kTriggerReach + 1.5f);
    auto& checker = trigger.AddComponent<Infrastructure::CollisionChecker>();

    Engine::UI::Canvas& canvas =
        ::UI::LookAtCamera::BuildCanvas(world, &signObject.GetTransform(), "Condition", Vector3(0.0f, kSignHeight, 0.0f), kSignSize,
                            kCanvasUnit);
    SceneObject& condition = canvas.GetSceneObject();
    SceneObject& backObject = world.CreateObject("Back", &condition.GetTransform());
    Engine::UI::RectTransform::Of(backObject).Stretch();
    auto& back = backObject.AddComponent<Engine::UI::Image>();
    back.SetSprite(&Engine::UI::SpriteAtlas::Default().Get(Engine::UI::SpriteShape::RoundedRectangle));
    back.SetType(Engine::UI::ImageType::Sliced);
    back.SetColor(kSignBackColor);
    back.SetRaycastTarget(false);
    SceneObject& labelObject = world.CreateObject("Label", &condition.GetTransform());
    Engine::UI::RectTransform::Of(labelObject).Stretch();
    auto& label = labelObject.AddComponent<Engine::UI::Text>();
    label.SetFontSize(40);
    label.SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    label.SetColor(Engine::Color::White);
    label.SetRaycastTarget(false);

    auto& show = signObject.AddComponent<LevelRequiredShow>();
    show.Setup({&checker, &condition, &label});
    return show;
}

} // namespace

void LevelGates::RegisterTemplate() {
    Engine::Templates::Register(std::string(kTemplateName), [](Engine::World& world) -> SceneObject& { return Build(world); });
}

SceneObject& LevelGates::Build(Engine::World& world) {
    return world.Construct([](Engine::World& w) -> SceneObject& {
        SceneObject& root = w.CreateObject(std::string(kTemplateName));
        Engine::Transform& transform = root.GetTransform();

        SceneObject& blocker = w.CreateObject("Collider", &transform);
        // Raised by half its height, the box stands on the ground from 0 to 2. The posts, bar and
        // lock are children of this object, so they measure their heights from its centre, and
        // switching it off in Open removes them together with the collider.
        blocker.GetTransform().SetLocalPosition(Vector3(0.0f, kHeight * 0.5f, 0.0f));
        auto& box = blocker.AddComponent<Engine::BoxCollider>();

        Parts parts;
        parts.collider = &box;
        parts.leftPost = &AddPart(w, blocker.GetTransform(), "LeftPost", PrimitiveShape::Box, Vector3(0.0f),
                                  Vector3(0.35f, kHeight, 0.35f), kPostColor);
        parts.rightPost = &AddPart(w, blocker.GetTransform(), "RightPost", PrimitiveShape::Box, Vector3(0.0f),
                                   Vector3(0.35f, kHeight, 0.35f), kPostColor);
        parts.bar = &AddPart(w, blocker.GetTransform(), "Bar", PrimitiveShape::Box,
                             Vector3(0.0f, kBarHeight - kHeight * 0.5f, 0.0f), Vector3(1.0f, 0.18f, 0.14f), kBarColor);

        SceneObject& lock = w.CreateObject("Lock", &blocker.GetTransform());
        // Shifted by -0.12, the lock's body spans -0.19 to -0.05 in z and stands out from the
        // bar's face at -0.07. Body and shackle share this parent, so ShowBlock can shake them as
        // one.
        lock.GetTransform().SetLocalPosition(Vector3(0.0f, kBarHeight - kHeight * 0.5f, -0.12f));
        AddPart(w, lock.GetTransform(), "Body", PrimitiveShape::Box, Vector3(0.0f, -0.12f, 0.0f),
                Vector3(0.4f, 0.32f, 0.14f), kLockColor);
        AddPart(w, lock.GetTransform(), "Shackle", PrimitiveShape::Torus, Vector3(0.0f, 0.08f, 0.0f),
                Vector3(0.26f, 0.26f, 0.26f), kLockColor);
        parts.lock = &lock.GetTransform();

        // Hangs on the root, not on the blocker, so the camera still has an active target after
        // Open has switched the blocker off.
        SceneObject& showPoint = w.CreateObject("ShowTargetPoint", &transform);
        showPoint.GetTransform().SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
        parts.showTargetPoint = &showPoint.GetTransform();
        parts.levelRequiredShow = &AddSign(w, transform);
        root.AddComponent<LevelGates>().Setup(parts, Settings{});
        return root;
    });
}

// A missing part stays null, and the code that uses a part checks it first. Build gives no
// bossDoorAnimation; FindDoor looks it up by the door name read from the level.
void LevelGates::Setup(const Parts& parts, Settings settings) {
    _collider = parts.collider;
    _lock = parts.lock ? &parts.lock->GetSceneObject() : nullptr;
    _levelRequiredShow = parts.levelRequiredShow;
    _showTargetPoint = parts.showTargetPoint ? &parts.showTargetPoint->GetSceneObject() : nullptr;
    _bossDoorAnimation = parts.bossDoorAnimation;
    _leftPost = parts.leftPost ? &parts.leftPost->GetSceneObject() : nullptr;
    _rightPost = parts.rightPost ? &parts.rightPost->GetSceneObject() : nullptr;
    _bar = parts.bar ? &parts.bar->GetSceneObject() : nullptr;
    _settings = std::move(settings);
}

void LevelGates::ReadLevelParameters(const Engine::JsonReader& parameters) {
    // Without parameters the settings from Setup stand. A new field has to be named in the list
    // below as well as read, or a level that uses it is refused for an unknown field.
    if (!parameters.Exists()) return;
    parameters.RejectUnknownFields({"levelToOpen", "canOpen", "lockShakeTime", "delay", "blendTime", "blockControl",
                                    "width", "barrier", "door"});
    using namespace Infrastructure::AuthoredRange;
    parameters.Read("levelToOpen", _settings.levelToOpen, Engine::NumberRange{0.0, kMaxLevelToOpen})
        .Read("lockShakeTime", _settings.lockShakeTime, kSeconds)
        .Read("delay", _settings.delay, kSeconds)
        .Read("blendTime", _settings.blendTime, kSeconds)
        .Read("width", _settings.width, Engine::NumberRange{0.5, 50.0})
        .Read("canOpen", _settings.canOpen)
        .Read("blockControl", _settings.blockControl)
        .Read("barrier", _settings.barrier)
        .Read("door", _doorId);
}

// The barrier is fitted only here, so the level's parameters must be read before Awake; a later
// change of width or barrier would not show.
void LevelGates::Awake() { FitBarrier(); }

void LevelGates::FitBarrier() {
    // The box is sized even when barrier is off: that setting hides the posts and the bar, but the
    // way stays blocked. For a width of 6 the box is 6 wide, the posts stand at -3 and 3 and the
    // bar is scaled to 6. A collider of another type keeps its own size.
    if (auto* box = dynamic_cast<Engine::BoxCollider*>(_collider.Get())) box->SetSize(Vector3(_settings.width, kHeight, kDepth));
    const float half = _settings.width * 0.5f;
    if (SceneObject* post = _leftPost.Get()) {
        post->GetTransform().SetLocalPosition(Vector3(-half, 0.0f, 0.0f));
        post->SetActive(_settings.barrier);
    }
    if (SceneObject* post = _rightPost.Get()) {
        post->GetTransform().SetLocalPosition(Vector3(half, 0.0f, 0.0f));
        post->SetActive(_settings.barrier);
    }
    if (SceneObject* bar = _bar.Get()) {
        Engine::Transform& transform = bar->GetTransform();
        const Vector3 scale = transform.GetLocalScale();
        transform.SetLocalScale(Vector3(_settings.width, scale.y, scale.z));
        bar->SetActive(_settings.barrier);
    }
}

void LevelGates::FindDoor() {
    // A door given through Setup wins over the name. Otherwise the name is searched for under the
    // gate's parent, and if nothing is found the error is logged and the gate goes on without a
    // door.
    if (_doorId.empty() || _bossDoorAnimation) return;
    Engine::Transform* level = GetTransform().GetParent();
    Engine::Transform* door = level ? level->Find(_doorId) : nullptr;
    _bossDoorAnimation = door ? door->GetSceneObject().GetComponent<BossDoorAnimation>() : nullptr;
    if (!_bossDoorAnimation) Engine::Log::Error("[LevelGates] No door \"" + _doorId + "\" beside the gate " + GetSceneObject().GetName() + ".");
}

void LevelGates::Start() {
    _started = true;
    FindDoor();
    // With levelToOpen 5, an owner of level 5 passes now and one of level 4 waits. The door is
    // looked up before this because Open uses it.
    if (Infrastructure::PlayerSavedData::PetOwnerLevel() >= _settings.levelToOpen) {
        Unblock(true);
        return;
    }
    if (LevelRequiredShow* show = _levelRequiredShow.Get()) {
        show->Init(_settings.levelToOpen);
        _signShown = show->OnShow.Connect(this, &LevelGates::ShowBlock);
    }
    _waitingForLevel = true;
    ListenToLevel(true);
}

// The owner-level event is static: a gate of a level left behind must never hear it.
void LevelGates::OnEnable() {
    // The first OnEnable comes before Start has compared the level, and a gate that is done
    // waiting has nothing to hear.
    if (!_started || !_waitingForLevel) return;
    // Listening starts before the check: if the level was reached while the gate was disabled,
    // Unblock ends the listening again. In the other order the gate would stay connected after
    // opening.
    ListenToLevel(true);
    CheckLevel(Infrastructure::PlayerSavedData::PetOwnerLevel());
}

void LevelGates::OnDisable() {
    // _waitingForLevel is left as it is, so OnEnable can take up the wait again.
    ListenToLevel(false);
    // A show cut short (a restart, a loss) must not leave the joystick dead.
    BlockControl(false);
}

// The sign is the gate's own child, but a gate taken off its object alone must not hear it either.
void LevelGates::OnDestroy() { _signShown.Disconnect(); }

void LevelGates::ListenToLevel(bool on) {
    // Asking for the present state does nothing, so repeated calls cannot connect twice.
    if (on == _levelChanged.IsConnected()) return;
    if (on) {
        _levelChanged = Infrastructure::PlayerSavedData::OnLevelChanged.Connect(this, &LevelGates::CheckLevel);
    } else {
        _levelChanged.Disconnect();
    }
}

void LevelGates::CheckLevel(int level) {
    if (level >= _settings.levelToOpen) Unblock(false);
}

void LevelGates::Unblock(bool force) {
    // The wait, the connection and the sign end before the canOpen test: a gate that may not open
    // stays shut but no longer reacts to level changes.
    _waitingForLevel = false;
    ListenToLevel(false);
    _signShown.Disconnect();
    if (LevelRequiredShow* show = _levelRequiredShow.Get()) show->Hide();
    if (!_settings.canOpen) return;
    if (force) {
        Open(true);
        return;
    }
    StopRoutine(_cameraRoutine);
    _cameraRoutine = StartRoutine(CameraCor());
}

void LevelGates::Open(bool force) {
    _opened = true;
    if (BossDoorAnimation* door = _bossDoorAnimation.Get()) door->Open(force);
    if (Engine::Collider* collider = _collider.Get()) collider->GetSceneObject().SetActive(false);
}

void LevelGates::ShowBlock() {
    if (SceneObject* lock = _lock.Get()) {
        // Completing the running shake puts the lock back to rest first; otherwise a second shake
        // would start from a tilted lock and settle there.
        Engine::Tweens::Kill(lock->GetTransform(), true);
        Engine::Tweens::ShakeRotation(lock->GetTransform(), _settings.lockShakeTime, 90.0f, 10, 90.0f, true);
    }
    Infrastructure::MyVibration::Haptic(Infrastructure::MyHapticTypes::Failure);
}

void LevelGates::BlockControl(bool blocked) {
    // The flag remembers whether this gate took the control, so the release in OnDisable does not
    // switch on input that something else has switched off.
    if (_controlBlocked == blocked) return;
    _controlBlocked = blocked;
    Infrastructure::TouchInput::SetActive(!blocked);
}

// With a delay of 1 and a blendTime of 0.5 the gate opens 1.5 seconds after the level is reached,
// and control returns 0.5 seconds after the wait for the window ends.
Engine::Routine LevelGates::CameraCor() {
    co_await Engine::WaitForSeconds(_settings.delay);
    if (_settings.blockControl) BlockControl(true);
    SceneObject* point = _showTargetPoint.Get();
    CameraProvider::SetTarget(point ? &point->GetTransform() : &GetTransform());
    CameraProvider::SetBlend(_settings.blendTime);
    CameraProvider::ShowTarget();
    co_await Engine::WaitForSeconds(_settings.blendTime);

    Open(false);
    Infrastructure::GameSounds::Play(Infrastructure::SoundCue::GateOpen);
    // Only a listener that shows the gate window asks the show to wait for its close; without one
    // nobody would report it closed.
    _openComplete = false;
    // Both flags are reset before the event, since a listener asks for the wait while Raise runs
    // and may even report the close by then. A reset afterwards would lose that and could leave
    // the routine waiting for good.
    _waitForWindow = false;
    OnOpen.Raise(*this);
    if (!_waitForWindow) _openComplete = true;
    co_await Engine::WaitWhile([this] { return !_openComplete; });

    CameraProvider::ShowPlayer();
    co_await Engine::WaitForSeconds(_settings.blendTime);
    BlockControl(false);
}

} // namespace Gameplay::Objects
