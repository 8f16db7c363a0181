/*
 * Converts a recording's header to JSON and back. Writing leaves out the optional values that are
 * not set; reading requires only the format, checks the type and range of each known member before
 * converting it, and stops at the first bad one with a message.
 */
#include "app/RecordingHeader.h"

#include <limits>

namespace App {

namespace {

using nlohmann::json;

bool Fail(const std::string& why, std::string& error) {
    error = "header: " + why;
    return false;
}

} // namespace

nlohmann::ordered_json ToJson(const RecordingHeader& header) {
    nlohmann::ordered_json json;
    json["format"] = header.format;
    json["build"] = header.build;
    json["dataDigest"] = header.dataDigest;
    // Left out rather than written as null, which the reader would refuse as not a number.
    if (header.seed) json["seed"] = *header.seed;
    if (header.level) json["level"] = *header.level;
    json["autoplay"] = header.autoplay;
    return json;
}

// Fills the header as it goes: an absent member keeps the value the caller passed in, and after a
// failure the members read earlier stay changed.
bool ReadRecordingHeader(const json& json, RecordingHeader& header, std::string& error) {
    if (!json.is_object()) return Fail("expected an object such as {\"format\": 1, \"seed\": 7}", error);
    const auto format = json.find("format");
    if (format == json.end()) return Fail("needs a \"format\"", error);
    // The unsigned test turns away negatives, fractions and 1.0 before any conversion; the upper
    // bound keeps the narrowing to int exact.
    if (!format->is_number_unsigned() || format->get<std::uint64_t>() < 1 ||
        format->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
        return Fail("\"format\" must be a whole number, 1 or more", error);
    }
    header.format = format->get<int>();
    for (const char* name : {"build", "dataDigest"}) {
        const auto text = json.find(name);
        if (text == json.end()) continue;
        if (!text->is_string()) return Fail(std::string("\"") + name + "\" must be a text", error);
        (name == std::string_view("build") ? header.build : header.dataDigest) = text->get<std::string>();
    }
    if (const auto seed = json.find("seed"); seed != json.end()) {
        // No upper bound is needed here: a literal too large for 64 bits is parsed as floating
        // point and fails this test.
        if (!seed->is_number_unsigned()) return Fail("\"seed\" must be a whole number, 0 to 18446744073709551615", error);
        header.seed = seed->get<std::uint64_t>();
    }
    if (const auto level = json.find("level"); level != json.end()) {
        if (!level->is_number_unsigned() ||
            level->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return Fail("\"level\" must be a level index, 0 or more", error);
        }
        header.level = level->get<int>();
    }
    if (const auto autoplay = json.find("autoplay"); autoplay != json.end()) {
        if (!autoplay->is_boolean()) return Fail("\"autoplay\" must be true or false", error);
        header.autoplay = autoplay->get<bool>();
    }
    return true;
}

} // namespace App
