#pragma once
// The game's build list: the loader scene (index 0), which hands over to the game scene (index 1).
// The game scene holds the services, the level flow (which builds the current level with the
// player at its start), the camera rig and the touch controls. Its parts are templates found by
// name, registered by the modules that build them before the scene loads.
#include <string_view>

namespace Engine {
class World;
}

namespace Game {

inline constexpr int kLoaderScene = 0;
inline constexpr int kGameScene = 1;

inline constexpr std::string_view kTestGroundLevel = "levels/test_ground.json";   // the walking test ground
inline constexpr std::string_view kCameraRigTemplate = "CameraRig";
inline constexpr std::string_view kTouchControlsTemplate = "TouchControls";
inline constexpr std::string_view kPlayerTemplate = "Player";
// The scene-wide providers (the template provider, ...), registered by the executable. The ads,
// analytics and prompt services are GameServices' template, also registered before the scene loads.
inline constexpr std::string_view kGameServicesTemplate = "GameServices";

void RegisterGameScenes(Engine::World& world);

} // namespace Game
