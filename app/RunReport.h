#pragma once
// The JSON summary written by --report at exit: frames, game time and the game's state. Member
// names are fixed for every tool that reads the report; sections appear as the game grows.
// Built before the world is torn down, written after the quit handlers have flushed the save.
#include <cstdint>
#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

namespace Engine {
class World;
}

namespace App {

class RunCounters;

// `counters` adds what the run did (cages opened, reward cages opened, bosses beaten, aliens caught,
// backpack releases); without them those members are absent. `seed` is the seed the run played with,
// so the run can be repeated with --seed; absent when not given.
nlohmann::ordered_json BuildRunReport(const Engine::World& world, const RunCounters* counters = nullptr,
                                      std::optional<std::uint64_t> seed = std::nullopt);
// False (with a log line naming the file and the reason) when the file cannot be written completely.
bool WriteRunReport(const std::filesystem::path& file, const nlohmann::ordered_json& report);

} // namespace App
