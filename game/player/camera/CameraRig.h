#pragma once
// The camera rig template ("CameraRig"): the main camera with its brain, the camera provider and
// its four virtual cameras, each looking down at its follow target from an authored angle and
// distance, and the switch to the far view while the player steers. Its tuning is
// assets/config/camera.json.
#include <optional>
#include <string_view>

#include "engine/math/Color.h"
#include "game/player/camera/CameraProvider.h"

namespace Engine {
class JsonReader;
class SceneObject;
class World;
} // namespace Engine

namespace Gameplay::Providers {

class CameraRig {
public:
    static constexpr std::string_view kTemplateName = "CameraRig";
    static constexpr std::string_view kConfigPath = "config/camera.json";

    // Where one virtual camera stands relative to what it follows.
    struct View {
        float pitch = 50.0f;         // degrees looking down
        float yaw = 0.0f;            // degrees, positive turns towards +x
        float distance = 14.0f;      // world units back from the target along the view
        float fieldOfView = 40.0f;   // vertical, degrees
    };

    struct Settings {
        View player;
        // Absent: the provider makes the far view as a copy of the player view.
        std::optional<View> farPlayer = View{50.0f, 0.0f, 18.0f, 40.0f};
        View target{45.0f, 0.0f, 12.0f, 40.0f};
        View petTarget{25.0f, 0.0f, 7.0f, 40.0f};
        float blendTime = 0.5f;                 // seconds, the brain's default blend
        float petAngleOffset = CameraProvider::kDefaultPetAngleOffset;
        CameraProvider::ShakeDefaults shake;
        float noisePositionAmplitude = 0.15f;   // world units at amplitude gain 1
        float noiseRotationAmplitude = 1.5f;    // degrees at amplitude gain 1
        Engine::Color background{0.55f, 0.72f, 0.86f, 1.0f};

        // Strict: a wrong or unknown field throws AuthoringError naming the file and the field.
        static Settings Load(std::string_view relativePath = kConfigPath);
        static Settings Read(const Engine::JsonReader& reader);
    };

    // The template builds from the authored file each time it is instantiated.
    static void RegisterTemplate();
    static Engine::SceneObject& Build(Engine::World& world, const Settings& settings);

private:
    static Engine::SceneObject& BuildHeld(Engine::World& world, const Settings& settings);
};

} // namespace Gameplay::Providers
