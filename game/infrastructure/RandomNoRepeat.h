#pragma once
// Random picks from 0 .. count - 1 that hand out every value once per cycle and never start a
// cycle with the value that ended the previous one. The level order once every level has been
// completed draws from it, and so do the boss area's rewards.
#include <vector>

namespace Infrastructure {

class RandomNoRepeat {
public:
    static constexpr int kNone = -1;

    // Starts the first cycle of `count` values.
    void Init(int count);
    // Starts a new cycle; from the second cycle on, its first pick is never the last value handed out.
    void Reset();
    // A random value of what the cycle has left (a new cycle when it is used up); kNone when count is 0.
    int GetAvailable();
    // The value at `position` of what the cycle has left, taken out of it; kNone when the position
    // is outside 0 .. count - 1 or outside what a fresh cycle holds.
    int GetAvailableAtId(int position);
    // Before the first pick of a cycle: that pick will not be `value`. For a value that was played
    // without coming from the picker, such as the level saved before the game was restarted.
    void Avoid(int value);

    int Count() const { return _count; }
    int Last() const { return _last; }
    const std::vector<int>& Available() const { return _available; }

private:
    std::vector<int> _available;
    int _count = 0;
    int _last = 0;
    int _iteration = 0;
    int _requestNum = 0;
    // Kept out of the cycle until its first pick, then put back at the end.
    int _held = kNone;
};

} // namespace Infrastructure
