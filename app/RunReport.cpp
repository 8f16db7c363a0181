#include "app/RunReport.h"

#include <fstream>

#include "engine/base/Log.h"
#include "engine/core/World.h"

namespace App {

nlohmann::ordered_json BuildRunReport(const Engine::World& world) {
    nlohmann::ordered_json report;
    report["frames"] = world.GetTime().frameCount;
    report["gameTime"] = world.GetTime().time;
    return report;
}

bool WriteRunReport(const std::filesystem::path& file, const Engine::World& world) {
    std::ofstream stream(file);
    stream << BuildRunReport(world).dump(2) << '\n';
    if (!stream) {
        Engine::Log::Error("[Report] Cannot write " + file.string());
        return false;
    }
    return true;
}

} // namespace App
