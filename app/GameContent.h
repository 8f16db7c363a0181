#pragma once
// Registers every template the game builds from (level blocks, the camera rig, the touch controls,
// the player, pets and their leashes, aliens, resources, particle effects and the game's services) before the first scene loads.
// It lives in the executable because it is the one place that knows every game module.
namespace App {

// Reads the authored data the templates need; wrong data throws Engine::AuthoringError with one line.
void RegisterGameContent();

} // namespace App
