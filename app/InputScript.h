#pragma once
// Timed input events replayed into the world, as a person's touches and keys would arrive:
//   [ {"time": 0.5, "type": "down", "x": 270, "y": 200},
//     {"time": 0.6, "type": "move", "x": 270, "y": 320},
//     {"time": 2.0, "type": "up",   "x": 270, "y": 320},
//     {"frame": 300, "type": "key", "key": "h"} ]
// "time" is seconds of real time since the start (or "frame", a frame number); "pointer" defaults
// to 0 (the mouse); positions are screen pixels from the bottom-left. Types: down, move, up, key
// (a press and release), keydown, keyup, pause, resume, quit.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/InputEvent.h"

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
    };

    // Empty optional (and `error` set) for a missing or malformed file.
    static std::optional<InputScript> Load(const std::filesystem::path& file, std::string& error);
    static std::optional<InputScript> Parse(const std::string& text, std::string& error);

    // Injects every entry that is due before the next frame of the world.
    void InjectDue(Engine::World& world);
    bool Finished() const { return _next >= _entries.size(); }
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
    size_t _next = 0;
};

} // namespace App
