#pragma once
// A sound held in memory as mono samples in -1..1, made once (a synthesised effect, the music loop)
// and shared by every voice that plays it, so a play copies no samples.
#include <vector>

namespace Engine {

struct AudioClip {
    std::vector<float> samples;
    int sampleRate = 44100;

    double Duration() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
    float Peak() const;   // the largest magnitude of any sample
};

} // namespace Engine
