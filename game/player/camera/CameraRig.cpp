/*
 * Turns authored camera tuning into a tree of scene objects. Settings::Read starts from the
 * built-in defaults and overwrites them field by field from JSON, failing on names and values it
 * does not accept. Build then creates a root, a child with the main camera and its brain, and one
 * child per virtual camera, and hands pointers to them to a CameraProvider on the root. The small
 * readers at the top share one rule: a field that is absent leaves the value it was given
 * untouched.
 */
#include "game/player/camera/CameraRig.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/JsonReader.h"

namespace Gameplay::Providers {

namespace {

using Engine::JsonReader;

// A misspelt field would silently keep its default.
template <size_t N>
void RejectUnknown(const JsonReader& node, const std::array<std::string_view, N>& known) {
    // Absent and non-object nodes pass here without an error, so a caller that needs an object has
    // to test for that itself, as ReadView does.
    if (!node.Exists() || !node.Node()->is_object()) return;
    for (const auto& [name, field] : node.Members()) {
        if (std::ranges::find(known, name) == known.end()) field.Fail("unknown field");
    }
}

void ReadPositive(const JsonReader& node, std::string_view name, float& value) {
    const JsonReader field = node.Field(name);
    field.Get(value);
    // The range is tested only for a field that is present and while the reader is still Ok, so a
    // value of the wrong type is not also judged by its size.
    if (field.Exists() && node.Ok() && value <= 0.0f) field.Fail("expected a number above 0");
}

// Changes only the fields the node names. For the target view, {"distance": 16} gives pitch 45,
// yaw 0, distance 16 and field of view 40.
void ReadView(const JsonReader& node, CameraRig::View& view) {
    if (!node.Exists()) return;
    if (!node.Node()->is_object()) {
        node.Fail("expected an object of pitch, yaw, distance and fieldOfView");
        return;
    }
    RejectUnknown(node, std::array<std::string_view, 4>{"pitch", "yaw", "distance", "fieldOfView"});
    node.Read("pitch", view.pitch).Read("yaw", view.yaw);
    ReadPositive(node, "distance", view.distance);
    ReadPositive(node, "fieldOfView", view.fieldOfView);
}

void ReadColor(const JsonReader& node, std::string_view name, Engine::Color& value) {
    const JsonReader field = node.Field(name);
    if (!field.Exists()) return;
    // A value that is not a string becomes nullopt, so it ends in the same error as a malformed
    // hex string.
    const auto color = field.Node()->is_string() ? Engine::Color::FromHex(field.Node()->get<std::string>())
                                                 : std::nullopt;
    if (!color) {
        field.Fail("expected a colour as \"#rrggbb\" or \"#rrggbbaa\"");
        return;
    }
    value = *color;
}

Engine::VirtualCamera& AddView(Engine::World& world, Engine::Transform& rig, std::string name,
                               const CameraRig::View& view) {
    Engine::SceneObject& object = world.CreateObject(std::move(name), &rig);
    // Until it has a target it waits where it would stand over the rig's origin.
    const float pitch = view.pitch * Engine::kDegreesToRadians;
    // With the player defaults, pitch 50 and distance 14, this is about 10.7 up (sin 50° × 14) and
    // 9.0 back along -z (cos 50° × 14).
    object.GetTransform().SetLocalPositionAndRotation(
        {0.0f, std::sin(pitch) * view.distance, -std::cos(pitch) * view.distance}, Engine::Euler(view.pitch, view.yaw, 0.0f));
    auto& camera = object.AddComponent<Engine::VirtualCamera>();
    camera.fieldOfView = view.fieldOfView;
    camera.SetBody<Engine::FramingFollow>().cameraDistance = view.distance;
    return camera;
}

} // namespace

CameraRig::Settings CameraRig::Settings::Load(std::string_view relativePath) {
    return Read(Engine::AuthoredData::Open(relativePath));
}

// A reader with no document behind it yields the complete defaults instead of an error.
CameraRig::Settings CameraRig::Settings::Read(const JsonReader& reader) {
    Settings settings;
    if (!reader.Exists()) return settings;
    RejectUnknown(reader, std::array<std::string_view, 10>{"player", "farPlayer", "target", "petTarget", "blendTime",
                                                           "petAngleOffset", "shake", "noisePositionAmplitude",
                                                           "noiseRotationAmplitude", "background"});
    ReadView(reader.Field("player"), settings.player);
    const JsonReader far = reader.Field("farPlayer");
    // Three cases: an explicit null drops the far view, so that the provider makes its own; a
    // missing field keeps the default with distance 18; an object overrides parts of that default.
    if (far.Exists() && far.Node()->is_null()) {
        settings.farPlayer.reset();
    } else {
        // The optional still holds its default here, because only the null branch resets it.
        ReadView(far, *settings.farPlayer);
    }
    ReadView(reader.Field("target"), settings.target);
    ReadView(reader.Field("petTarget"), settings.petTarget);
    reader.Read("petAngleOffset", settings.petAngleOffset);
    {
        const JsonReader field = reader.Field("blendTime");
        field.Get(settings.blendTime);
        // Unlike the distances and shake values, a blend time of 0 is accepted, so ReadPositive
        // does not fit here.
        if (field.Exists() && reader.Ok() && settings.blendTime < 0.0f) field.Fail("expected a number of at least 0");
    }

    const JsonReader shake = reader.Field("shake");
    RejectUnknown(shake, std::array<std::string_view, 3>{"amplitude", "frequency", "duration"});
    // Shake(0, 0, 0) stands for these, so none of them may be 0 itself.
    ReadPositive(shake, "amplitude", settings.shake.amplitude);
    ReadPositive(shake, "frequency", settings.shake.frequency);
    ReadPositive(shake, "duration", settings.shake.duration);

    reader.Read("noisePositionAmplitude", settings.noisePositionAmplitude)
        .Read("noiseRotationAmplitude", settings.noiseRotationAmplitude);
    ReadColor(reader, "background", settings.background);
    return settings;
}

void CameraRig::RegisterTemplate() {
    Engine::Templates::Register(std::string(kTemplateName), [](Engine::World& world) -> Engine::SceneObject& {
        return Build(world, Settings::Load());
    });
}

// BuildHeld has to add the provider before it can call SetViews on it, so a creation call that ran
// at once would find null views.
Engine::SceneObject& CameraRig::Build(Engine::World& world, const Settings& settings) {
    // The provider's creation call must see its views wired.
    return world.Construct([&settings](Engine::World& w) -> Engine::SceneObject& { return BuildHeld(w, settings); });
}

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
    // Of the views built here only the player view gets noise, since that is the one the
    // provider's Shake drives.
    Engine::CameraNoise& noise = views.player->AddNoise();
    noise.positionAmplitude = settings.noisePositionAmplitude;
    noise.rotationAmplitude = settings.noiseRotationAmplitude;
    // Without an authored far view the pointer stays null, which is the provider's signal to copy
    // the player view.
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
