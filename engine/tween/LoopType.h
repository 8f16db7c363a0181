#pragma once
// How a looping tween or sequence begins each loop after the first.
namespace Engine {

enum class LoopType : unsigned char {
    Restart,       // jumps back to the start value
    Yoyo,          // plays backwards, then forwards again
    Incremental,   // starts from where the last loop ended, adding the change again
};

} // namespace Engine
