#pragma once
// The world's clock, advanced once per frame by the frame loop from an injected frame time;
// nothing here reads the wall clock. Fields follow the names game programmers know.
namespace Engine {

// Waits and delays count as over this close to their end: frame times summed in floating point
// would otherwise end a 0.3 s wait over three 0.1 s frames one frame late.
inline constexpr double kTimeTolerance = 1e-5;

struct Time {
    float deltaTime = 0.0f;            // scaled frame time, 0 while timeScale is 0
    float unscaledDeltaTime = 0.0f;    // real frame time
    float fixedDeltaTime = 0.02f;      // the physics step
    float maximumDeltaTime = 1.0f / 3.0f;  // longest frame time the game advances by at once
    float timeScale = 1.0f;
    double time = 0.0;                 // game seconds since start (scaled)
    double fixedTime = 0.0;            // game time of the last fixed step
    double unscaledTime = 0.0;
    double realtimeSinceStartup = 0.0;
    int frameCount = 0;
    int targetFrameRate = -1;          // -1: as fast as the platform allows
    bool inFixedStep = false;          // true while fixed-step calls run (deltaTime reads fixedDeltaTime)
};

} // namespace Engine
