#pragma once
// Timed input events replayed into the world, as a person's touches and keys would arrive:
//   [ {"time": 0.5, "type": "down", "x": 270, "y": 200},
//     {"time": 0.6, "type": "move", "x": 270, "y": 320},
//     {"time": 2.0, "type": "up",   "x": 270, "y": 320},
//     {"frame": 300, "type": "key", "key": "h"} ]
// Each entry has "time" (seconds of real time since the start, 0 or more) or "frame" (a frame
// number, the first frame being 1), and a "type": down, move, up, key (a press and release),
// keydown, keyup, pause, resume, quit, or screen (the screen's size in pixels from that frame on,
// "x" wide and "y" high). Pointer events take "x" and "y" (screen pixels from the
// bottom-left, 0 when absent) and "pointer" (the finger, 0 to 9; 0, the mouse, when absent); key
// events take "key" (one character, or an SDL key code). Entries are replayed in list order, an
// entry waiting for the ones before it, so times never go back, nor do frames; a script that
// breaks a rule, names an unknown field or gives a field the wrong type is refused, naming the
// entry and the field.
//
// A recording (--record) is the same list inside an object with what the session was:
//   { "header": {"format": 1, "build": "...", "dataDigest": "...", "seed": 7, "level": 0, "autoplay": false},
//     "events": [ ...entries as above, timed by frame... ],
//     "end": {"frames": 3600} }
// "end" says how many frames the session ran. A recording whose text stops inside its events (the
// session was killed before it could close the file) still loads: it is marked cut off and holds
// every entry written whole.
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/RecordingHeader.h"
#include "engine/core/InputEvent.h"
#include "engine/math/Vector.h"

namespace Engine {
class World;
}

namespace App {

class InputScript {
public:
    struct Entry {
        double time = -1.0;   // seconds of real time, or -1 when timed by frame
        int frame = -1;
        Engine::InputEvent event;
        std::optional<Engine::Vector2Int> screenSize;   // a "screen" entry: no event, the size from here on
    };

    // Empty optional (and `error` set) for a missing or malformed file. The file is read as a
    // stream and only the events are kept, so a long recording costs little more than its events.
    static std::optional<InputScript> Load(const std::filesystem::path& file, std::string& error);
    static std::optional<InputScript> Parse(std::istream& stream, std::string& error);
    static std::optional<InputScript> Parse(std::string_view text, std::string& error);

    // Injects every entry that is due before the next frame of the world.
    void InjectDue(Engine::World& world);
    bool Finished() const { return _next >= _entries.size(); }
    const std::vector<Entry>& Entries() const { return _entries; }

    // A recording's header; empty for a plain list of events.
    const std::optional<RecordingHeader>& Header() const { return _header; }
    // The frames the recorded session ran; empty for a plain list and a recording cut off.
    std::optional<int> RecordedFrames() const { return _recordedFrames; }
    bool CutOff() const { return _cutOff; }

    // The name an event's type has in a script ("down", "keyup", ...).
    static std::string_view TypeName(Engine::InputEventType type);

private:
    static std::optional<InputScript> ParseEvents(std::istream& input, std::string& error);

    std::vector<Entry> _entries;
    size_t _next = 0;
    std::optional<RecordingHeader> _header;
    std::optional<int> _recordedFrames;
    bool _cutOff = false;
    std::optional<Engine::Vector2Int> _screenSize;   // the last "screen" entry replayed, held every frame
};

} // namespace App
