/*
 * Turns a heap's contents into saved text and back. Append builds the runs object by object, Write
 * puts them out as JSON under a version number, and Parse checks the same fields before it
 * rebuilds the runs in their order. Reading is all or nothing: one bad entry refuses the whole
 * record, so the caller gets null and not a part of the pile.
 */
#include "game/economy/heaps/HeapRecord.h"

#include <cstdint>
#include <limits>
#include <string>

#include "engine/base/Log.h"
#include "engine/storage/JsonRecord.h"
#include "game/infrastructure/EnumText.h"

namespace Gameplay::Heaps {

namespace {

std::optional<HeapRecord> Refuse(std::string_view what, std::string_view why) {
    Engine::Log::Warning(std::string("[Heap] ") + std::string(what) + ": the saved record " + std::string(why) +
                         "; nothing is reloaded from it");
    return std::nullopt;
}

} // namespace

void HeapRecord::Append(ResourceType type, int units) {
    // Only the last run is compared, so index order survives: Meat, Meat, Money, Meat becomes runs
    // of 2, 1 and 1, not 3 and 1.
    if (!objects.empty() && objects.back().type == type && objects.back().units == units) {
        ++objects.back().count;
        return;
    }
    objects.push_back(Run{type, units, 1});
}

int HeapRecord::ObjectCount() const {
    int count = 0;
    // Objects, not units: 3 single Meat and 1 Money worth 5 units give 4.
    for (const Run& run : objects) count += run.count;
    return count;
}

std::string HeapRecord::Write() const {
    Engine::Json record = Engine::Json::object();
    record["version"] = kVersion;
    Engine::Json runs = Engine::Json::array();
    for (const Run& run : objects) {
        Engine::Json entry = Engine::Json::object();
        entry["type"] = Infrastructure::ToString(run.type);
        entry["units"] = run.units;
        entry["count"] = run.count;
        runs.push_back(std::move(entry));
    }
    record["objects"] = std::move(runs);
    return Engine::DumpRecord(record);
}

std::optional<HeapRecord> HeapRecord::Parse(std::string_view text, std::string_view what) {
    const std::optional<Engine::Json> parsed = Engine::ParseRecord(text, what);
    if (!parsed) return std::nullopt;
    const Engine::Json& json = *parsed;
    if (!json.is_object()) return Refuse(what, "is not an object");
    const auto version = json.find("version");
    if (version == json.end() || !version->is_number_integer() || version->get<int>() != kVersion) {
        return Refuse(what, "has no version " + std::to_string(kVersion));
    }
    const auto runs = json.find("objects");
    if (runs == json.end() || !runs->is_array()) return Refuse(what, "has no list of objects");
    HeapRecord record;
    for (const Engine::Json& entry : *runs) {
        if (!entry.is_object()) return Refuse(what, "holds an entry that is not an object");
        const auto type = entry.find("type");
        const auto units = entry.find("units");
        const auto count = entry.find("count");
        if (type == entry.end() || !type->is_string()) return Refuse(what, "holds an entry without a kind");
        const std::optional<ResourceType> kind = Infrastructure::ParseEnum<ResourceType>(type->get<std::string>());
        if (!kind) return Refuse(what, "names an unknown kind \"" + type->get<std::string>() + "\"");
        // Read as 64 bits first, so a value such as 3000000000 is refused instead of being cut
        // down to an int. The integer test must stay in front, since get throws on a value of
        // another type such as a string.
        if (units == entry.end() || !units->is_number_integer() || units->get<std::int64_t>() < 1 ||
            units->get<std::int64_t>() > std::numeric_limits<int>::max()) {
            return Refuse(what, "holds an entry without units of 1 or more");
        }
        if (count == entry.end() || !count->is_number_integer() || count->get<std::int64_t>() < 1 ||
            count->get<std::int64_t>() > std::numeric_limits<int>::max()) {
            return Refuse(what, "holds an entry without a count of 1 or more");
        }
        record.objects.push_back(Run{*kind, units->get<int>(), count->get<int>()});
    }
    return record;
}

} // namespace Gameplay::Heaps
