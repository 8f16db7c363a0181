/*
 * Finds a clip's loudest magnitude in one pass; an empty clip gives 0.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float AudioClip::Peak() const {
    float peak = 0.0f;
    for (float sample : samples) peak = std::max(peak, std::fabs(sample));
    return peak;
}

} // namespace Engine
