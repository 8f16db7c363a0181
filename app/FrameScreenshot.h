#pragma once
// The --screenshot picture: frame --at-frame as drawn, read back after that frame rendered and
// before the buffers swap. After the run it tells whether the picture was written, so a failed
// write or a run that ended before the frame fails the run instead of passing in silence.
#include <filesystem>

#include "engine/math/Vector.h"

namespace App {

class FrameScreenshot {
public:
    FrameScreenshot(std::filesystem::path file, int frame) : _file(std::move(file)), _frame(frame) {}

    // Call after each drawn frame, before swapping buffers; `frameCount` is the world's frame count.
    void AfterFrame(int frameCount, Engine::Vector2Int drawableSize);

    // The run's status for the picture: 0 when written; 1, with a log line, when it was not.
    int Status(int lastFrame) const;

private:
    enum class State { Waiting, Written, Failed };

    std::filesystem::path _file;
    int _frame = 1;
    State _state = State::Waiting;
};

} // namespace App
