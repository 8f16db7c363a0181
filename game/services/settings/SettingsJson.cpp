/*
 * Opens and parses the settings resource for Load, which fills the record. Each failure here is
 * logged through ReportOnce and returned as an empty optional, so the caller keeps its defaults.
 */
#include "game/services/settings/SettingsJson.h"

#include <fstream>
#include <iterator>

#include "engine/base/Log.h"
#include "engine/storage/AuthoredData.h"

namespace Zorvane::Scripts::Settings {

namespace {

// Shared by all faults and record types: after the first warning, later ones stay silent until
// ResetReports.
bool g_reported = false;

} // namespace

void SettingsJson::ResetReports() { g_reported = false; }

void SettingsJson::ReportOnce(const std::string& line) {
    if (g_reported) return;
    g_reported = true;
    Engine::Log::Warning(line);
}

std::optional<Engine::JsonReader> SettingsJson::Open() {
    const std::string relative = std::string(kResourceName) + ".json";
    const std::filesystem::path file = Engine::AuthoredData::PathOf(relative);
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        ReportOnce("[Settings] No settings resource \"Zorvane\" (" + file.string() + "); the defaults hold");
        return std::nullopt;
    }
    const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    // Parsing with exceptions off marks bad text as discarded, so the next check catches it along
    // with valid JSON that is not an object, such as a list.
    Engine::Json document = Engine::Json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        ReportOnce("[Settings] The settings resource \"Zorvane\" is malformed (expected a JSON object); the "
                   "defaults hold");
        return std::nullopt;
    }
    return Engine::JsonReader(std::move(document), file.string(), Engine::JsonReader::Mode::Lenient);
}

} // namespace Zorvane::Scripts::Settings
