#pragma once
// The JSON summary written by --report at exit: frames, game time and the game's state. Member
// names are fixed for every tool that reads the report; sections appear as the game grows.
// Built before the world is torn down, written after the quit handlers have flushed the save.
#include <filesystem>

#include <nlohmann/json.hpp>

namespace Engine {
class World;
}

namespace App {

class RunCounters;

// `counters` adds what the run did (cages opened, reward cages opened, bosses beaten, aliens caught,
// backpack releases); without them those members are absent.
nlohmann::ordered_json BuildRunReport(const Engine::World& world, const RunCounters* counters = nullptr);
// False (with a log line) when the file cannot be written.
bool WriteRunReport(const std::filesystem::path& file, const nlohmann::ordered_json& report);

} // namespace App
