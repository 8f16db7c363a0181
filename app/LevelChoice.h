#pragma once
// Checks --level against the authored level list (config/levels.json), before the index is stored
// for later runs: an index past the list would play another level and be kept.
#include <optional>
#include <string>

namespace App {

// How many levels the level list holds, for the level manager kind it names. Throws
// Engine::AuthoringError with one line when the list is missing or wrong.
int AuthoredLevelCount();

// Empty when `index` names a level of a list of `levelCount`; otherwise why it does not.
std::string CheckLevelIndex(int index, int levelCount);

} // namespace App
