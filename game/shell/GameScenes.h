#pragma once
// The game's build list: the loader scene (index 0), which hands over to the game scene (index 1).
namespace Engine {
class World;
}

namespace Game {

inline constexpr int kLoaderScene = 0;
inline constexpr int kGameScene = 1;

void RegisterGameScenes(Engine::World& world);

} // namespace Game
