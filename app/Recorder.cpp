/*
 * Streams a session into a single JSON document in pieces: Open writes the header and starts the
 * events array, Capture appends entries frame by frame, and Finish closes the array and adds the
 * length. Until Finish has run the text lacks its closing brackets, so it is not yet complete
 * JSON.
 */
#include "app/Recorder.h"

#include <nlohmann/json.hpp>

#include "app/InputScript.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Screen.h"

namespace App {

namespace {

using Engine::InputEventType;

bool IsPointerEvent(InputEventType type) {
    return type == InputEventType::PointerDown || type == InputEventType::PointerMove || type == InputEventType::PointerUp;
}

nlohmann::ordered_json EventEntry(int frame, const Engine::InputEvent& event) {
    nlohmann::ordered_json entry;
    entry["frame"] = frame;
    entry["type"] = InputScript::TypeName(event.type);
    if (IsPointerEvent(event.type)) {
        entry["x"] = event.position.x;
        entry["y"] = event.position.y;
        entry["pointer"] = event.pointerId;
    }
    if (event.type == InputEventType::KeyDown || event.type == InputEventType::KeyUp) {
        // Printable keys as their character, so a recording reads as it was typed.
        if (event.key >= 0x20 && event.key < 0x7F && event.key != '"' && event.key != '\\') {
            entry["key"] = std::string(1, static_cast<char>(event.key));
        } else {
            // Other keys stay numbers: 13 is written as 13, while 65 becomes "A".
            entry["key"] = event.key;
        }
    }
    return entry;
}

} // namespace

bool Recorder::Open(const std::filesystem::path& file, const RecordingHeader& header) {
    std::string error;
    if (!_file.Open(file, error)) {
        Engine::Log::Error("[Record] Cannot write " + file.string() + ": " + error);
        return false;
    }
    _file.Append("{\"header\": " + ToJson(header).dump() + ",\n\"events\": [");
    _file.Flush();
    return true;
}

void Recorder::Capture(Engine::World& world) {
    if (!_file.IsOpen()) return;
    // With frameCount at 0, the first events are filed under frame 1.
    const int frame = world.GetTime().frameCount + 1;   // the frame about to read these events
    const Engine::Vector2Int screen = Engine::UI::Screen::Size(world);
    // _screenSize starts empty, so the first Capture always writes a screen entry. It goes ahead
    // of the frame's events, so a reader knows the size before it meets their positions.
    if (screen != _screenSize) {
        _screenSize = screen;
        Write(nlohmann::ordered_json{{"frame", frame}, {"type", "screen"}, {"x", screen.x}, {"y", screen.y}}.dump());
    }
    for (const Engine::InputEvent& event : world.PendingInput()) Write(EventEntry(frame, event).dump());
    if (++_framesSinceFlush >= kFlushEveryFrames) {
        _file.Flush();
        _framesSinceFlush = 0;
    }
}

bool Recorder::Finish(int frames) {
    if (!_file.IsOpen()) return false;
    _file.Append("\n],\n\"end\": " + nlohmann::ordered_json{{"frames", frames}}.dump() + "}\n");
    std::string error;
    if (!_file.Close(error)) {
        Engine::Log::Error("[Record] Cannot write " + _file.Path().string() + ": " + error);
        return false;
    }
    return true;
}

// The separator goes before the entry, so no comma trails the last one and Finish can close the
// array directly, even when it is empty.
void Recorder::Write(const std::string& entry) {
    _file.Append(_firstEntry ? "\n" : ",\n");
    _file.Append(entry);
    _firstEntry = false;
}

} // namespace App
