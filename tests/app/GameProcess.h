#pragma once
// Runs the real leashbound executable as a player or a tool would, in a fresh folder, and keeps
// what it printed. Windowed runs render offscreen.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "tests/support/TempFolder.h"

namespace Testing {

struct GameRun {
    int status = -1;      // the exit status; -1 when the process did not exit by itself
    std::string output;   // stdout and stderr together
};

inline GameRun RunLeashbound(const TempFolder& folder, const std::string& arguments) {
    const std::filesystem::path log = folder.File("run.log");
    const std::string command = "SDL_VIDEODRIVER=offscreen " + std::string(LEASHBOUND_EXECUTABLE) + " --save-dir " +
                                folder.File("saves").string() + " " + arguments + " >" + log.string() + " 2>&1";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, TempFolder::Read(log)};
}

// The report a run left; a discarded value when there is none.
inline nlohmann::json ReadReport(const std::filesystem::path& file) {
    return nlohmann::json::parse(TempFolder::Read(file), nullptr, false);
}

} // namespace Testing
