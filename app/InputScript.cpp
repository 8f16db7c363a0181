#include "app/InputScript.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Input.h"
#include "engine/core/World.h"

namespace App {

namespace {

using Engine::InputEventType;
using nlohmann::json;

constexpr std::string_view kFields[] = {"time", "frame", "type", "x", "y", "pointer", "key"};

const std::map<std::string, InputEventType, std::less<>>& EventTypes() {
    static const std::map<std::string, InputEventType, std::less<>> types = {
        {"down", InputEventType::PointerDown}, {"move", InputEventType::PointerMove}, {"up", InputEventType::PointerUp},
        {"keydown", InputEventType::KeyDown},  {"keyup", InputEventType::KeyUp},      {"key", InputEventType::KeyDown},
        {"pause", InputEventType::Pause},      {"resume", InputEventType::Resume},    {"quit", InputEventType::Quit}};
    return types;
}

bool IsKeyEvent(InputEventType type) { return type == InputEventType::KeyDown || type == InputEventType::KeyUp; }

// A JSON integer within [min, max], read without wrapping; empty for anything else.
std::optional<long long> IntegerIn(const json& value, long long min, long long max) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(max)) return std::nullopt;
        return static_cast<long long>(number);
    }
    if (!value.is_number_integer()) return std::nullopt;
    const auto number = value.get<std::int64_t>();
    if (number < min || number > max) return std::nullopt;
    return number;
}

// Where the last timed entries stood, so times and frames never go back.
struct ScriptOrder {
    std::optional<double> time;
    std::optional<int> frame;
};

// Reads one list entry into one event (two for a key press); false with `error` naming the entry and the field.
class EntryReader {
public:
    EntryReader(const json& item, size_t index, ScriptOrder& order)
        : _item(item), _index(index), _order(order) {}

    bool Read(std::vector<InputScript::Entry>& entries, std::string& error) {
        if (!_item.is_object()) return Fail("expected an object such as {\"time\": 0.5, \"type\": \"down\"}", error);
        for (const auto& [name, value] : _item.items()) {
            if (std::ranges::find(kFields, name) == std::end(kFields)) return Fail("unknown field \"" + name + "\"", error);
        }
        InputScript::Entry entry;
        if (!ReadWhen(entry, error) || !ReadType(entry.event, error)) return false;
        if (!ReadPointer(entry.event, error) || !ReadKey(entry.event, error)) return false;
        entries.push_back(entry);
        if (_isKeyPress) {
            entry.event.type = InputEventType::KeyUp;
            entries.push_back(entry);   // a press is released on the same frame's queue, after the down
        }
        return true;
    }

private:
    bool Fail(const std::string& why, std::string& error) const {
        error = "entry " + std::to_string(_index) + ": " + why;
        return false;
    }

    bool ReadWhen(InputScript::Entry& entry, std::string& error) {
        const bool hasTime = _item.contains("time");
        const bool hasFrame = _item.contains("frame");
        if (hasTime && hasFrame) return Fail("give \"time\" or \"frame\", not both", error);
        if (hasTime) {
            const json& time = _item["time"];
            if (!time.is_number() || time.get<double>() < 0.0) return Fail("\"time\" must be a number of seconds, 0 or more", error);
            entry.time = time.get<double>();
            if (_order.time && entry.time < *_order.time) {
                return Fail("\"time\" " + time.dump() + " is before the " + json(*_order.time).dump() +
                                " of an earlier entry: list the events in time order",
                            error);
            }
            _order.time = entry.time;
            return true;
        }
        if (hasFrame) {
            const auto frame = IntegerIn(_item["frame"], 0, std::numeric_limits<int>::max());
            if (!frame) return Fail("\"frame\" must be a whole frame number, 0 to 2147483647", error);
            entry.frame = static_cast<int>(*frame);
            if (_order.frame && entry.frame < *_order.frame) {
                return Fail("\"frame\" " + std::to_string(entry.frame) + " is before the frame " +
                                std::to_string(*_order.frame) + " of an earlier entry: list the events in time order",
                            error);
            }
            _order.frame = entry.frame;
            return true;
        }
        return Fail("needs \"time\" or \"frame\"", error);
    }

    bool ReadType(Engine::InputEvent& event, std::string& error) {
        const auto type = _item.find("type");
        if (type == _item.end() || !type->is_string()) return Fail("needs a \"type\" (down, move, up, key, ...)", error);
        const auto& name = type->get_ref<const std::string&>();
        const auto found = EventTypes().find(name);
        if (found == EventTypes().end()) return Fail("unknown type \"" + name + "\"", error);
        event.type = found->second;
        _isKeyPress = name == "key";
        return true;
    }

    bool ReadPointer(Engine::InputEvent& event, std::string& error) const {
        if (const auto pointer = _item.find("pointer"); pointer != _item.end()) {
            const auto finger = IntegerIn(*pointer, 0, Engine::Input::kMaxPointers - 1);
            if (!finger) {
                return Fail("\"pointer\" must be a finger number, 0 to " + std::to_string(Engine::Input::kMaxPointers - 1), error);
            }
            event.pointerId = static_cast<int>(*finger);
        }
        float* coordinates[] = {&event.position.x, &event.position.y};
        const char* names[] = {"x", "y"};
        for (int axis = 0; axis < 2; ++axis) {
            const auto value = _item.find(names[axis]);
            if (value == _item.end()) continue;
            if (!value->is_number() || !(std::abs(value->get<double>()) <= FLT_MAX)) {
                return Fail(std::string("\"") + names[axis] + "\" must be a number of screen pixels", error);
            }
            *coordinates[axis] = value->get<float>();
        }
        return true;
    }

    bool ReadKey(Engine::InputEvent& event, std::string& error) const {
        const auto key = _item.find("key");
        if (key == _item.end()) {
            if (IsKeyEvent(event.type)) return Fail("needs a \"key\"", error);
            return true;
        }
        if (key->is_string() && key->get_ref<const std::string&>().size() == 1) {
            event.key = static_cast<unsigned char>(key->get_ref<const std::string&>()[0]);
            return true;
        }
        const auto code = IntegerIn(*key, 0, std::numeric_limits<std::int32_t>::max());
        if (!code) return Fail("\"key\" must be one character or a key code, 0 to 2147483647", error);
        event.key = static_cast<std::int32_t>(*code);
        return true;
    }

    const json& _item;
    size_t _index;
    ScriptOrder& _order;
    bool _isKeyPress = false;
};

// The library's text without its "[json.exception.parse_error.101] " tag.
std::string ParserMessage(const json::exception& failure) {
    const std::string text = failure.what();
    const auto tagEnd = text.find("] ");
    return tagEnd == std::string::npos ? text : text.substr(tagEnd + 2);
}

} // namespace

template <typename Input>
std::optional<InputScript> InputScript::ParseEvents(Input&& input, std::string& error) {
    InputScript script;
    ScriptOrder order;
    bool isList = false;
    size_t index = 0;
    error.clear();
    // Each entry becomes its events as soon as it is read and is then dropped from the document, so
    // the whole JSON tree never exists at once.
    const auto keepOnlyEvents = [&](int depth, json::parse_event_t event, json& parsed) {
        using Event = json::parse_event_t;
        if (depth == 0) {
            if (event == Event::array_start) isList = true;
            return event == Event::array_start || event == Event::array_end;
        }
        if (!isList) return false;
        if (depth > 1 || event == Event::object_start || event == Event::array_start) return true;
        if (error.empty()) {
            EntryReader(parsed, index, order).Read(script._entries, error);
        }
        ++index;
        return false;
    };
    try {
        [[maybe_unused]] const json emptiedList = json::parse(std::forward<Input>(input), keepOnlyEvents);
    } catch (const json::exception& failure) {
        // Inside the list the entry being read when the text broke off is the one to look at.
        const std::string where = isList ? "entry " + std::to_string(index) + ": " : "";
        if (error.empty()) error = where + "not valid JSON: " + ParserMessage(failure);
    }
    if (error.empty() && !isList) error = "expected a JSON list of events";
    if (!error.empty()) return std::nullopt;
    return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream stream(file, std::ios::binary);
    std::error_code folderCheck;
    if (!stream || std::filesystem::is_directory(file, folderCheck)) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    auto script = Parse(stream, error);
    if (!script) error = file.string() + ": " + error;
    return script;
}

std::optional<InputScript> InputScript::Parse(std::istream& stream, std::string& error) { return ParseEvents(stream, error); }

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error) { return ParseEvents(text, error); }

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
