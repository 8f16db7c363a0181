#pragma once
// Reads the services' settings resource "Zorvane" (Zorvane.json in the assets folder) as a record.
// The resource is optional: when it is missing or malformed (not JSON, a field of the wrong type)
// one log line says so, once per run, and a fresh record (its defaults) is used instead.
//   const SettingsData settings = SettingsJson::Load<SettingsData>();
#include <optional>
#include <string>

#include "engine/storage/JsonReader.h"

namespace Zorvane::Scripts::Settings {

class SettingsJson {
public:
    static constexpr char kResourceName[] = "Zorvane";

    // T has `static void Read(const Engine::JsonReader&, T&)`.
    template <typename T>
    static T Load() {
        T value{};
        const std::optional<Engine::JsonReader> reader = Open();
        if (!reader) return value;
        T::Read(*reader, value);
        if (reader->Ok()) return value;
        ReportOnce("[Settings] The settings resource \"Zorvane\" is malformed (" + reader->Error() +
                   "); the defaults hold");
        return T{};
    }

    // The next fault is logged again (a test's next run).
    static void ResetReports();

private:
    static std::optional<Engine::JsonReader> Open();
    static void ReportOnce(const std::string& line);
};

} // namespace Zorvane::Scripts::Settings
