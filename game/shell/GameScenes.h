#pragma once
// The game's build list: the loader scene (index 0), which hands over to the game scene (index 1).
// The game scene holds the main controller, the level from the test ground's layout, the camera
// rig, the touch controls and the player at the level's start. Its parts are templates found by
// name, registered by the modules that build them before the scene loads.
#include <string_view>

namespace Engine {
class World;
}

namespace Game {

inline constexpr int kLoaderScene = 0;
inline constexpr int kGameScene = 1;

inline constexpr std::string_view kTestGroundLevel = "levels/test_ground.json";
inline constexpr std::string_view kCameraRigTemplate = "CameraRig";
inline constexpr std::string_view kTouchControlsTemplate = "TouchControls";
inline constexpr std::string_view kPlayerTemplate = "Player";
// The scene-wide services (the template provider, ...), registered by the executable.
inline constexpr std::string_view kGameServicesTemplate = "GameServices";

void RegisterGameScenes(Engine::World& world);

} // namespace Game
