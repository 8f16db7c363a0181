/*
 * Turns JSON text into a list of timed input events and feeds them to the world as the run reaches
 * them. ParseEvents runs the JSON parser with a ScriptReader as its callback; the reader
 * recognises a plain list or a recording, passes each finished entry to an EntryReader and lets
 * the parser drop it. The first error keeps later entries from being read and makes the result
 * empty. InjectDue, called before each step, moves an index forward through the entries, which is
 * why parsing insists on ordered times and frames.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/ui/Screen.h"

namespace App {

namespace {

using Engine::InputEventType;
using nlohmann::json;

// The complete vocabulary of an entry. A name outside it is refused, so a misspelt "pionter" is
// reported instead of leaving the event on its default finger.
constexpr std::string_view kFields[] = {"time", "frame", "type", "x", "y", "pointer", "key"};
constexpr std::string_view kScreenType = "screen";
constexpr long long kLargestScreenSide = 16384;
constexpr std::string_view kRecordingMembers[] = {"header", "events", "end"};

// Both "keydown" and "key" give KeyDown, but "key" stands for a whole press: ReadType notes the
// difference and Read adds the release. The comparator std::less<> allows a lookup by string view
// without building a string.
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
    // The library keeps non-negative integers as unsigned 64-bit values. The upper bound is
    // compared in that type first, because 18446744073709551615 read as signed would become -1.
    // This needs a `max` of 0 or more, which the callers here give.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(max)) return std::nullopt;
        if (static_cast<long long>(number) < min) return std::nullopt;
        return static_cast<long long>(number);
    }
    // A number written as 1.0 is a floating-point value to the library and is refused here, like
    // text or a list.
    if (!value.is_number_integer()) return std::nullopt;
    const auto number = value.get<std::int64_t>();
    if (number < min || number > max) return std::nullopt;
    return number;
}

// Where the last timed entries stood, so times and frames never go back.
struct ScriptOrder {
    // The two orders are kept apart. In a list with time 2, frame 5 and time 1 the last entry is
    // refused because of the 2, and the frame between them plays no part.
    std::optional<double> time;
    std::optional<int> frame;
};

// Reads one list entry into one event (two for a key press); false with `error` naming the entry and the field.
class EntryReader {
public:
    // Holds references to the parsed entry and the shared order, so it is made for a single entry
    // and thrown away; its two flags rely on starting out false.
    EntryReader(const json& item, size_t index, ScriptOrder& order)
        : _item(item), _index(index), _order(order) {}

    bool Read(std::vector<InputScript::Entry>& entries, std::string& error) {
        if (!_item.is_object()) return Fail("expected an object such as {\"time\": 0.5, \"type\": \"down\"}", error);
        for (const auto& [name, value] : _item.items()) {
            if (std::ranges::find(kFields, name) == std::end(kFields)) return Fail("unknown field \"" + name + "\"", error);
        }
        InputScript::Entry entry;
        // The type has to be known before the rest: it decides whether x and y are a screen size
        // or a position, and whether a key is required.
        if (!ReadWhen(entry, error) || !ReadType(entry.event, error)) return false;
        if (_isScreen) {
            if (!ReadScreenSize(entry, error)) return false;
            entries.push_back(entry);
            return true;
        }
        if (!ReadPointer(entry.event, error) || !ReadKey(entry.event, error)) return false;
        entries.push_back(entry);
        if (_isKeyPress) {
            entry.event.type = InputEventType::KeyUp;
            entries.push_back(entry);   // a press is released on the same frame's queue, after the down
        }
        return true;
    }

private:
    // Returns false every time, so a check can report and leave in one statement.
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
            // Only a step back is refused; several entries may share one time, and they are
            // injected in the order listed.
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
            // From here on the frame is 0 or more, which is how InjectDue tells an entry placed by
            // frame from one placed by time.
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
        // A screen entry is no input event and is missing from the type table, so it has to be
        // caught before the lookup would refuse it.
        _isScreen = name == kScreenType;
        if (_isScreen) return true;
        const auto found = EventTypes().find(name);
        if (found == EventTypes().end()) return Fail("unknown type \"" + name + "\"", error);
        event.type = found->second;
        _isKeyPress = name == "key";
        return true;
    }

    bool ReadPointer(Engine::InputEvent& event, std::string& error) const {
        // The finger and both coordinates are optional; a field that is left out keeps the event's
        // default value.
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
            // Checked as a double before it is narrowed: 1e39 is a fine double but too large for a
            // float. The negated comparison would turn down a NaN as well.
            if (!value->is_number() || !(std::abs(value->get<double>()) <= FLT_MAX)) {
                return Fail(std::string("\"") + names[axis] + "\" must be a number of screen pixels", error);
            }
            *coordinates[axis] = value->get<float>();
        }
        return true;
    }

    bool ReadScreenSize(InputScript::Entry& entry, std::string& error) const {
        Engine::Vector2Int size;
        const char* names[] = {"x", "y"};
        for (int axis = 0; axis < 2; ++axis) {
            const auto value = _item.find(names[axis]);
            // Unlike a pointer position, a screen needs both sides, so a missing one ends in the
            // same message as a side of 0 or 16385.
            const auto pixels = value == _item.end() ? std::nullopt : IntegerIn(*value, 1, kLargestScreenSide);
            if (!pixels) {
                return Fail(std::string("a screen needs \"") + names[axis] + "\", its " + (axis == 0 ? "width" : "height") +
                                " in whole pixels, 1 to " + std::to_string(kLargestScreenSide),
                            error);
            }
            size[axis] = static_cast<int>(*pixels);
        }
        entry.screenSize = size;
        return true;
    }

    bool ReadKey(Engine::InputEvent& event, std::string& error) const {
        const auto key = _item.find("key");
        if (key == _item.end()) {
            if (IsKeyEvent(event.type)) return Fail("needs a \"key\"", error);
            return true;
        }
        // A string of one byte is taken as that character: "7" gives 55, while the number 7 gives
        // key code 7. A longer string, also a single character of several UTF-8 bytes, falls
        // through to the integer check and is refused.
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
    bool _isScreen = false;
};

// The library's text without its "[json.exception.parse_error.101] " tag.
std::string ParserMessage(const json::exception& failure) {
    const std::string text = failure.what();
    const auto tagEnd = text.find("] ");
    // Skips the two characters "] " as well; a text without a tag is passed on whole.
    return tagEnd == std::string::npos ? text : text.substr(tagEnd + 2);
}

// Follows the document's shape while it is parsed: a plain list of entries, or a recording (an
// object whose "events" list holds them). Each entry becomes its events as soon as it is read and
// is then dropped from the document, so the whole JSON tree never exists at once.
class ScriptReader {
public:
    using Event = json::parse_event_t;

    ScriptReader(std::vector<InputScript::Entry>& entries, std::optional<RecordingHeader>& header,
                 std::optional<int>& recordedFrames, std::string& error)
        : _entries(entries), _header(header), _recordedFrames(recordedFrames), _error(error) {}

    // The parser's callback: true keeps what was just read in the document.
    bool Keep(int depth, Event event, json& parsed) {
        // Depth 0 is the document itself, and its opening bracket or brace settles the shape
        // before anything inside is reported.
        if (depth == 0) return Top(event);
        if (_shape == Shape::List) return Entry(depth, event, parsed);
        if (_shape != Shape::Recording) return false;
        if (depth == 1) return RecordingMember(event, parsed);
        // Entries of a recording lie one level deeper than those of a plain list, at depth 2
        // instead of 1. Taking one off lets Entry treat both alike.
        if (_member == "events") return Entry(depth - 1, event, parsed);
        return true;   // inside the header or the end, read whole when it closes
    }

    // These four tell ParseEvents where the reader stood when the parser threw, so it can tell a
    // recording that was cut off from a faulty text.
    bool IsList() const { return _shape == Shape::List; }
    bool IsRecording() const { return _shape == Shape::Recording; }
    bool InsideEvents() const { return _insideEvents; }
    size_t EntriesRead() const { return _index; }

    // After the text was read: a recording without its header cannot be replayed.
    void Finish() {
        if (!_error.empty()) return;
        // A document that is a lone value, such as 5, parses without an exception and leaves the
        // shape unknown, so it is caught here.
        if (_shape == Shape::Unknown) _error = "expected a JSON list of events, or a recording (an object with a \"header\")";
        if (_shape == Shape::Recording && !_header) _error = "a recording needs a \"header\"";
    }

private:
    enum class Shape { Unknown, List, Recording };

    bool Top(Event event) {
        if (event == Event::array_start && _shape == Shape::Unknown) _shape = Shape::List;
        if (event == Event::object_start && _shape == Shape::Unknown) _shape = Shape::Recording;
        // False drops a top-level value that is neither a list nor an object.
        return event == Event::array_start || event == Event::array_end || event == Event::object_start ||
               event == Event::object_end;
    }

    // One entry of the list, `depth` counted from the list.
    bool Entry(int depth, Event event, json& parsed) {
        // While an entry is still open, or for parts inside it, the answer is true so that the
        // parser goes on collecting. Only its closing event, or a plain value in its place, gets
        // past this line, and `parsed` is complete then.
        if (depth > 1 || event == Event::object_start || event == Event::array_start) return true;
        if (_error.empty()) EntryReader(parsed, _index, _order).Read(_entries, _error);
        // Counted after an error too, and from 0, so it is the position of the entry now being
        // read.
        ++_index;
        return false;
    }

    bool RecordingMember(Event event, json& parsed) {
        if (event == Event::key) {
            // The parser reports a key before its value, so this name tells both this method and
            // Keep which member the following events belong to.
            _member = parsed.get<std::string>();
            if (std::ranges::find(kRecordingMembers, _member) == std::end(kRecordingMembers)) {
                Fail("unknown member \"" + _member + "\": a recording holds \"header\", \"events\" and \"end\"");
            }
            return true;
        }
        // The list is kept open in the document, but each entry in it is dropped by Entry, so it
        // stays empty however long the recording is.
        if (_member == "events") {
            if (event == Event::array_start) _insideEvents = true;
            if (event == Event::array_end) _insideEvents = false;
            if (event == Event::array_start || event == Event::array_end) return true;
            Fail("\"events\" must be a list of entries");
            return false;
        }
        // The object is only opening and has no content yet; it is read at its closing event and
        // then dropped.
        if (event == Event::object_start) return true;
        if (event != Event::object_end) {
            Fail("\"" + _member + "\" must be an object");
            return false;
        }
        if (_member == "header") ReadHeader(parsed);
        if (_member == "end") ReadEnd(parsed);
        return false;
    }

    void ReadHeader(const json& parsed) {
        RecordingHeader header;
        std::string why;
        if (!ReadRecordingHeader(parsed, header, why)) return Fail(why);
        _header = header;
    }

    void ReadEnd(const json& parsed) {
        const auto frames = parsed.find("frames");
        const auto count = frames == parsed.end() ? std::nullopt : IntegerIn(*frames, 0, std::numeric_limits<int>::max());
        if (!count) return Fail("end: \"frames\" must be the number of frames the session ran, 0 or more");
        _recordedFrames = static_cast<int>(*count);
    }

    void Fail(const std::string& why) {
        // The first error is the one reported; parsing goes on after it, and later complaints must
        // not replace it.
        if (_error.empty()) _error = why;
    }

    // The references lead into the script that ParseEvents is building and to its caller's error
    // text, so the reader must not outlive that call.
    std::vector<InputScript::Entry>& _entries;
    std::optional<RecordingHeader>& _header;
    std::optional<int>& _recordedFrames;
    std::string& _error;
    Shape _shape = Shape::Unknown;
    std::string _member;
    bool _insideEvents = false;
    ScriptOrder _order;
    size_t _index = 0;
};

} // namespace

std::optional<InputScript> InputScript::ParseEvents(std::istream& input, std::string& error) {
    InputScript script;
    // An empty text means no error to the reader and to Finish, so one left over from an earlier
    // call would make them skip their work.
    error.clear();
    ScriptReader reader(script._entries, script._header, script._recordedFrames, error);
    try {
        // The returned document is of no use, as the reader has already taken out what matters.
        [[maybe_unused]] const json emptied = json::parse(
            input, [&reader](int depth, json::parse_event_t event, json& parsed) {
                return reader.Keep(depth, event, parsed);
            });
    } catch (const json::exception& failure) {
        // The parser read to the end of the text and still wanted more: the text stops, it is not wrong.
        const bool endedEarly = input.eof();
        // A recording may stop in the middle, for example when its session was killed. If the text
        // ends inside the third entry, the first two are kept and the script is marked as cut off.
        // A plain list that breaks off the same way is an error, and so is a recording with a
        // fault before the end of the text.
        if (error.empty() && reader.IsRecording() && reader.InsideEvents() && endedEarly) {
            script._cutOff = true;   // every whole entry before the break is kept
        } else if (error.empty()) {
            // Inside the list the entry being read when the text broke off is the one to look at.
            const bool inList = reader.IsList() || reader.InsideEvents();
            // With two whole entries read and the third one broken, the message starts with "entry
            // 2: ".
            const std::string where = inList ? "entry " + std::to_string(reader.EntriesRead()) + ": " : "";
            error = where + "not valid JSON: " + ParserMessage(failure);
        }
    }
    // Runs after a cut-off recording too, which is still refused when it has no header.
    reader.Finish();
    if (!error.empty()) return std::nullopt;
    return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream stream(file, std::ios::binary);
    std::error_code folderCheck;
    // On some platforms a folder can be opened as a stream and fails only when read, so it is
    // ruled out by name. The error code keeps this check from throwing.
    if (!stream || std::filesystem::is_directory(file, folderCheck)) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    auto script = Parse(stream, error);
    if (!script) error = file.string() + ": " + error;
    return script;
}

std::optional<InputScript> InputScript::Parse(std::istream& stream, std::string& error) { return ParseEvents(stream, error); }

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error) {
    std::istringstream stream{std::string(text)};
    return ParseEvents(stream, error);
}

void InputScript::InjectDue(Engine::World& world) {
    const Engine::Time& time = world.GetTime();
    // Called before the step, so the frame about to run has the next number. At a frame count of
    // 0, entries for frames 0 and 1 are both due.
    const int nextFrame = time.frameCount + 1;
    while (_next < _entries.size()) {
        const Entry& entry = _entries[_next];
        const bool due = entry.frame >= 0 ? entry.frame <= nextFrame : entry.time <= time.unscaledTime + 1e-9;
        // Stops at the first entry that is not due, even if a later one would be, so the listed
        // order holds. An entry whose moment has already passed is still delivered, and the index
        // keeps it from coming twice.
        if (!due) break;
        if (entry.screenSize) {
            _screenSize = entry.screenSize;
        } else {
            world.InjectInput(entry.event);
        }
        ++_next;
    }
    // Every frame: a window sets its own size before each frame, and a replay plays on the recorded one.
    if (_screenSize) Engine::UI::Screen::SetSize(world, *_screenSize);
}

std::string_view InputScript::TypeName(InputEventType type) {
    for (const auto& [name, listed] : EventTypes()) {
        // The map is sorted, so "key" comes up before "keydown"; skipping it makes a lone KeyDown
        // read back as a key going down and not as a whole press. A type outside the table gives
        // an empty name.
        if (listed == type && name != "key") return name;
    }
    return {};
}

} // namespace App
