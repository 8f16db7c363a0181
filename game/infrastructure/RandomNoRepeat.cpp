/*
 * Draws from a shrinking list of the values left in the cycle. GetAvailable picks a random
 * position and GetAvailableAtId does the removal and bookkeeping for both.
 */
#include "game/infrastructure/RandomNoRepeat.h"

#include <algorithm>

#include "engine/math/Random.h"

namespace Infrastructure {

namespace {

void Remove(std::vector<int>& values, int value) {
    const auto found = std::find(values.begin(), values.end(), value);
    if (found != values.end()) values.erase(found);
}

} // namespace

void RandomNoRepeat::Init(int count) {
    _iteration = 0;
    _count = std::max(count, 0);
    _available.reserve(static_cast<size_t>(_count));
    Reset();
}

void RandomNoRepeat::Reset() {
    _available.clear();
    _requestNum = 0;
    _held = kNone;
    for (int value = 0; value < _count; ++value) _available.push_back(value);
    _iteration += 1;
    // The first cycle has no previous value to hold back, and with a single value holding it would
    // leave nothing to pick.
    if (_count > 1 && _iteration >= 2) {
        Remove(_available, _last);
        _held = _last;
    }
}

int RandomNoRepeat::GetAvailable() {
    if (_available.empty()) Reset();
    if (_available.empty()) return kNone;
    return GetAvailableAtId(Engine::Random::Range(0, static_cast<int>(_available.size())));
}

int RandomNoRepeat::GetAvailableAtId(int position) {
    if (position < 0 || position >= _count) return kNone;
    if (_available.empty()) Reset();
    if (position >= static_cast<int>(_available.size())) Reset();
    // A fresh cycle that holds its first value back is one short of the count.
    if (position >= static_cast<int>(_available.size())) return kNone;

    const int value = _available[static_cast<size_t>(position)];
    _available.erase(_available.begin() + position);
    const bool firstRequest = _requestNum == 0;
    _requestNum += 1;
    // With count 3 and last value 2, a cycle opens as {0, 1}; picking position 0 returns 0, and 2
    // then rejoins to give {1, 2}.
    if (firstRequest && _held != kNone) {
        _available.push_back(_held);
        _held = kNone;
    }
    _last = value;
    return value;
}

void RandomNoRepeat::Avoid(int value) {
    if (_requestNum != 0 || _count < 2 || value < 0 || value >= _count || _held == value) return;
    // Only one value may be held, so the earlier one goes back first.
    if (_held != kNone) _available.push_back(_held);
    Remove(_available, value);
    _held = value;
    // Makes a Reset before the next pick hold this value too.
    _last = value;
}

} // namespace Infrastructure
