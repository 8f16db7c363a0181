#include "app/InputScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"

namespace App {

namespace {

using Engine::InputEventType;

// A field of the wrong type or beyond its range is the script's fault, never a value to convert.
bool IsInt(const nlohmann::json& value) {
    return value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
           value <= std::numeric_limits<int>::max();
}

bool IsCoordinate(const nlohmann::json& value) {
    return value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
}

bool ParseEntry(const nlohmann::json& item, size_t index, std::vector<InputScript::Entry>& entries, std::string& error) {
    const std::string where = "entry " + std::to_string(index) + ": ";
    if (!item.is_object()) {
        error = where + "expected an object";
        return false;
    }
    InputScript::Entry entry;
    if (item.contains("time")) {
        if (!item["time"].is_number()) { error = where + "\"time\" must be a number"; return false; }
        entry.time = item["time"].get<double>();
    } else if (item.contains("frame")) {
        if (!IsInt(item["frame"])) { error = where + "\"frame\" must be an integer"; return false; }
        entry.frame = item["frame"].get<int>();
    } else {
        error = where + "needs \"time\" or \"frame\"";
        return false;
    }
    if (!item.contains("type") || !item["type"].is_string()) {
        error = where + "needs a \"type\"";
        return false;
    }
    const std::string type = item["type"].get<std::string>();
    static const std::map<std::string, InputEventType> kTypes = {
        {"down", InputEventType::PointerDown}, {"move", InputEventType::PointerMove}, {"up", InputEventType::PointerUp},
        {"keydown", InputEventType::KeyDown},  {"keyup", InputEventType::KeyUp},      {"key", InputEventType::KeyDown},
        {"pause", InputEventType::Pause},      {"resume", InputEventType::Resume},    {"quit", InputEventType::Quit}};
    auto found = kTypes.find(type);
    if (found == kTypes.end()) {
        error = where + "unknown type \"" + type + "\"";
        return false;
    }
    entry.event.type = found->second;
    if (item.contains("pointer") && !IsInt(item["pointer"])) {
        error = where + "\"pointer\" must be an integer";
        return false;
    }
    for (const char* axis : {"x", "y"}) {
        if (item.contains(axis) && !IsCoordinate(item[axis])) {
            error = where + "\"" + axis + "\" must be a number";
            return false;
        }
    }
    entry.event.pointerId = item.value("pointer", 0);
    entry.event.position = {item.value("x", 0.0f), item.value("y", 0.0f)};
    if (item.contains("key")) {
        const auto& key = item["key"];
        if (key.is_string() && key.get<std::string>().size() == 1) {
            entry.event.key = static_cast<unsigned char>(key.get<std::string>()[0]);
        } else if (IsInt(key)) {
            entry.event.key = key.get<int>();
        } else {
            error = where + "\"key\" must be one character or a key code";
            return false;
        }
    }
    entries.push_back(entry);
    if (type == "key") {
        entry.event.type = InputEventType::KeyUp;
        entries.push_back(entry);   // a press is released on the same frame's queue, after the down
    }
    return true;
}

} // namespace

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream stream(file);
    if (!stream) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    std::stringstream text;
    text << stream.rdbuf();
    auto script = Parse(text.str(), error);
    if (!script) error = file.string() + ": " + error;
    return script;
}

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string& error) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_array()) {
        error = "expected a JSON list of events";
        return std::nullopt;
    }
    InputScript script;
    for (size_t i = 0; i < json.size(); ++i) {
        if (!ParseEntry(json[i], i, script._entries, error)) return std::nullopt;
    }
    return script;
}

void InputScript::InjectDue(Engine::World& world) {
    const Engine::Time& time = world.GetTime();
    const int nextFrame = time.frameCount + 1;
    while (_next < _entries.size()) {
        const Entry& entry = _entries[_next];
        const bool due = entry.frame >= 0 ? entry.frame <= nextFrame : entry.time <= time.unscaledTime + 1e-9;
        if (!due) break;
        world.InjectInput(entry.event);
        ++_next;
    }
}

} // namespace App
