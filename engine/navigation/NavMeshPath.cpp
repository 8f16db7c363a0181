/*
 * Sums the straight distances between neighbouring corners, giving 0 for fewer than two, and
 * resets a path to Invalid.
 */
#include "engine/navigation/NavMeshPath.h"

namespace Engine {

float NavMeshPath::GetLength() const {
    float length = 0.0f;
    for (size_t i = 1; i < _corners.size(); ++i) length += Distance(_corners[i - 1], _corners[i]);
    return length;
}

void NavMeshPath::Clear() {
    _corners.clear();
    _status = NavMeshPathStatus::Invalid;
}

} // namespace Engine
