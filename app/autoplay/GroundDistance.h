#pragma once
// Distances on the ground plane, as the built-in player judges them: height never matters for where
// it walks, and the nearest of several things is the one it heads for.
#include <limits>

#include "engine/math/Vector.h"

namespace App {

inline float FlatDistance(Engine::Vector3 a, Engine::Vector3 b) {
    return Engine::Magnitude(Engine::Vector3(b.x - a.x, 0.0f, b.z - a.z));
}

// Keeps the candidate nearest to `from` on the ground; on equal distances the first offered stays.
template <typename T>
class NearestPick {
public:
    explicit NearestPick(Engine::Vector3 from) : _from(from) {}

    void Offer(T candidate, Engine::Vector3 position) {
        const float distance = FlatDistance(_from, position);
        if (distance >= _best) return;
        _best = distance;
        _nearest = candidate;
    }
    T Nearest() const { return _nearest; }

private:
    Engine::Vector3 _from;
    float _best = std::numeric_limits<float>::infinity();
    T _nearest{};
};

} // namespace App
