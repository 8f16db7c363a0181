#pragma once
// The --record file: every input event the session's frames read (a person's, a script's, the
// built-in player's), each with the frame that read it, and the screen's size whenever it changes,
// after a header naming the build, the authored data, the seed and the level; the same JSON that
// --script replays (see InputScript.h). Written as the session goes and pushed to the file about
// once a second of frames, so a killed session leaves all but its last moments; Finish closes it.
#include <filesystem>
#include <optional>
#include <string>

#include "app/RecordingHeader.h"
#include "app/StreamedFile.h"
#include "engine/math/Vector.h"

namespace Engine {
class World;
}

namespace App {

class Recorder {
public:
    static constexpr int kFlushEveryFrames = 60;

    // False, with a log line naming the file, when it cannot be created.
    bool Open(const std::filesystem::path& file, const RecordingHeader& header);

    // Before each frame's step, once every event of the frame is injected.
    void Capture(Engine::World& world);
    // Writes the session's length and closes the file; false, with a log line, when the file is incomplete.
    bool Finish(int frames);

private:
    void Write(const std::string& entry);

    StreamedFile _file;
    std::optional<Engine::Vector2Int> _screenSize;
    int _framesSinceFlush = 0;
    bool _firstEntry = true;
};

} // namespace App
