/*
 * Builds the camera rig in two stages: authored JSON is read into a Settings value, then that
 * value is turned into a tree of scene objects. The registered template joins the two, loading the
 * settings and passing them to Build, which runs BuildHeld inside the world's Construct call.
 * BuildHeld makes the lens and the virtual cameras first and hands pointers to them to the
 * provider last, before the provider's creation call runs.
 */
#include "game/player/camera/CameraRig.h"

#include <cmath>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/JsonColorField.h"
#include "engine/storage/JsonReader.h"
#include "game/infrastructure/AuthoredFields.h"

namespace Gameplay::Providers {

namespace {

using Engine::JsonReader;

namespace Range = Infrastructure::AuthoredRange;

// An absent node leaves `view` as the caller set it, so each view keeps its own defaults. A node
// that is present but not an object, null included, is reported as an error.
void ReadView(const JsonReader& node, CameraRig::View& view) {
    if (!node.Exists()) return;
    if (!node.Node()->is_object()) {
        node.Fail("expected an object of pitch, yaw, distance and fieldOfView");
        return;
    }
    node.RejectUnknownFields({"pitch", "yaw", "distance", "fieldOfView"});
    // The bounds keep the distance above zero and the field of view strictly between 0 and 180
    // degrees, outside which a perspective projection has no meaning.
    node.Read("pitch", view.pitch, {-90.0, 90.0})
        .Read("yaw", view.yaw, Range::kAngle)
        .Read("distance", view.distance, {0.1, 1000.0})
        .Read("fieldOfView", view.fieldOfView, {1.0, 179.0});
}

Engine::VirtualCamera& AddView(Engine::World& world, Engine::Transform& rig, std::string name,
                               const CameraRig::View& view) {
    Engine::SceneObject& object = world.CreateObject(std::move(name), &rig);
    // Until it has a target it waits where it would stand over the rig's origin.
    const float pitch = view.pitch * Engine::kDegreesToRadians;
    // With the default player view, pitch 50 and distance 14, this gives about (0, 10.7, -9.0):
    // above and behind the origin, so that looking 50 degrees down points back at it.
    object.GetTransform().SetLocalPositionAndRotation(
        {0.0f, std::sin(pitch) * view.distance, -std::cos(pitch) * view.distance}, Engine::Euler(view.pitch, view.yaw, 0.0f));
    auto& camera = object.AddComponent<Engine::VirtualCamera>();
    camera.fieldOfView = view.fieldOfView;
    // The provider reads and changes follow distances through the framing follow body, so every
    // view made here gets one.
    camera.SetBody<Engine::FramingFollow>().cameraDistance = view.distance;
    return camera;
}

} // namespace

CameraRig::Settings CameraRig::Settings::Load(std::string_view relativePath) {
    return Read(Engine::AuthoredData::Open(relativePath));
}

CameraRig::Settings CameraRig::Settings::Read(const JsonReader& reader) {
    Settings settings;
    if (!reader.Exists()) return settings;
    reader.RejectUnknownFields({"player", "farPlayer", "target", "petTarget", "blendTime", "petAngleOffset", "shake",
                                "noisePositionAmplitude", "noiseRotationAmplitude", "background"});
    ReadView(reader.Field("player"), settings.player);
    const JsonReader far = reader.Field("farPlayer");
    // Three cases differ here: a missing key keeps the default far view at distance 18, an
    // explicit null drops the far view, and an object is read over the default.
    if (far.Exists() && far.Node()->is_null()) {
        settings.farPlayer.reset();
    } else {
        // The dereference holds because `settings` was built with a far view and only the branch
        // above resets it.
        ReadView(far, *settings.farPlayer);
    }
    ReadView(reader.Field("target"), settings.target);
    ReadView(reader.Field("petTarget"), settings.petTarget);
    reader.Read("petAngleOffset", settings.petAngleOffset, Range::kAngle)
        .Read("blendTime", settings.blendTime, Range::kSeconds);

    const JsonReader shake = reader.Field("shake");
    shake.RejectUnknownFields({"amplitude", "frequency", "duration"});
    // Shake(0, 0, 0) stands for these, so none of them may be 0 itself.
    shake.Read("amplitude", settings.shake.amplitude, {0.001, 100.0})
        .Read("frequency", settings.shake.frequency, {0.001, 1000.0})
        .Read("duration", settings.shake.duration, Range::kPositiveSeconds);

    reader.Read("noisePositionAmplitude", settings.noisePositionAmplitude, {0.0, 100.0})
        .Read("noiseRotationAmplitude", settings.noiseRotationAmplitude, {0.0, 180.0})
        .Read("background", settings.background);
    return settings;
}

// The file is opened inside the callback, so an authoring error appears when the rig is
// instantiated, not when the template is registered.
void CameraRig::RegisterTemplate() {
    Engine::Templates::Register(std::string(kTemplateName), [](Engine::World& world) -> Engine::SceneObject& {
        return Build(world, Settings::Load());
    });
}

Engine::SceneObject& CameraRig::Build(Engine::World& world, const Settings& settings) {
    // The provider's creation call must see its views wired.
    return world.Construct([&settings](Engine::World& w) -> Engine::SceneObject& { return BuildHeld(w, settings); });
}

// Must run inside Construct, as Build does it: the provider is added before its setters are
// called, and its creation call has to wait for them.
Engine::SceneObject& CameraRig::BuildHeld(Engine::World& world, const Settings& settings) {
    Engine::SceneObject& rig = world.CreateObject(std::string(kTemplateName));
    Engine::Transform& root = rig.GetTransform();

    Engine::SceneObject& lens = world.CreateObject("MainCamera", &root);
    lens.SetTag(Engine::Camera::kMainCameraTag);
    auto& camera = lens.AddComponent<Engine::Camera>();
    camera.SetBackgroundColor(settings.background);
    auto& brain = lens.AddComponent<Engine::CameraBrain>();
    brain.defaultBlend.time = settings.blendTime;

    CameraProvider::Views views;
    views.mainCamera = &camera;
    views.brain = &brain;
    views.player = &AddView(world, root, "PlayerCamera", settings.player);
    // Only the player view gets noise, since that is the view a shake drives. At the default peak
    // gain of 1 the shake reaches 0.15 world units and 1.5 degrees.
    Engine::CameraNoise& noise = views.player->AddNoise();
    noise.positionAmplitude = settings.noisePositionAmplitude;
    noise.rotationAmplitude = settings.noiseRotationAmplitude;
    // Without far settings the pointer stays null, which tells the provider to make the far view
    // from the player view.
    if (settings.farPlayer) views.farPlayer = &AddView(world, root, "FarPlayerCamera", *settings.farPlayer);
    views.target = &AddView(world, root, "TargetCamera", settings.target);
    views.petTarget = &AddView(world, root, "PetTargetCamera", settings.petTarget);

    auto& provider = rig.AddComponent<CameraProvider>();
    provider.SetViews(views);
    provider.SetShakeDefaults(settings.shake);
    provider.SetPetAngleOffset(settings.petAngleOffset);
    return rig;
}

} // namespace Gameplay::Providers
