#pragma once
// The build flags of the services, kept in the text resource "Zorvane" (JSON, keys as the field
// names). A fresh record has every flag off. The resource's other members configure the build and
// are not read at run time.
#include "engine/storage/JsonReader.h"

namespace Zorvane::GameData {

struct SettingsData {
    bool DevPanel = false;   // copied at start; the developer panel itself follows the launch option
    bool Policies = false;   // the policies pop-up runs
    bool RateUs = false;     // the rating prompt runs

    static void Read(const Engine::JsonReader& reader, SettingsData& data) {
        reader.Read("DevPanel", data.DevPanel).Read("Policies", data.Policies).Read("RateUs", data.RateUs);
    }
};

} // namespace Zorvane::GameData
