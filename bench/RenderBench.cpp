// What a frame of real play asks of the renderer: the game on level 0 or 1 with the built-in player, drawn
// offscreen on the phone-sized 540 x 960 window (SDL's offscreen driver, so software GL: its time is only
// relative), counting the 3D scene's triangles, draw calls (instanced batches and the shadow pass) and the
// items the view culled, per frame, on average and at the most. The budget for a typical frame is at most
// 50 thousand triangles and 40 draw calls. The interface overlay is drawn too but not counted.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

#include "bench/support/GameRun.h"
#include "engine/platform/Window.h"
#include "engine/render/Overlay.h"
#include "engine/render/Renderer.h"

namespace {

constexpr int kPlayedFrames = 600;    // the level is built and play is under way
constexpr int kMeasuredFrames = 600;

void BM_RenderedLevelFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Engine::Window window;
    Engine::WindowSettings settings;
    settings.vsync = false;
    Engine::Renderer renderer;
    Engine::Overlay overlay;
    if (!window.Open(settings) || !renderer.Initialize() || !overlay.Initialize()) {
        state.SkipWithError("no offscreen window or renderer");
        return;
    }
    {
        Bench::GameRun run(static_cast<int>(state.range(0)));
        while (run.FrameCount() < kPlayedFrames) run.Frame();
        run.Draw(&renderer, &overlay, window.DrawableSize());
        run.Frame();   // uploads the meshes
        double triangles = 0.0, drawCalls = 0.0, culled = 0.0, instances = 0.0;
        long long mostTriangles = 0;
        int mostDrawCalls = 0;
        int frames = 0;
        const auto start = Bench::GameRun::Clock::now();
        for (auto _ : state) {
            for (int frame = 0; frame < kMeasuredFrames; ++frame) {
                run.Frame();
                window.SwapBuffers();
                const Engine::RenderStats& stats = renderer.Stats();
                triangles += static_cast<double>(stats.triangles);
                drawCalls += stats.drawCalls;
                culled += stats.culled;
                instances += stats.instances;
                mostTriangles = std::max(mostTriangles, stats.triangles);
                mostDrawCalls = std::max(mostDrawCalls, stats.drawCalls);
                ++frames;
            }
        }
        state.counters["triangles/frame"] = triangles / frames;
        state.counters["mostTriangles"] = static_cast<double>(mostTriangles);
        state.counters["drawCalls/frame"] = drawCalls / frames;
        state.counters["mostDrawCalls"] = mostDrawCalls;
        state.counters["instances/frame"] = instances / frames;
        state.counters["culled/frame"] = culled / frames;
        state.counters["msPerFrame"] =
            std::chrono::duration<double, std::milli>(Bench::GameRun::Clock::now() - start).count() / frames;
        run.Draw(nullptr, nullptr, window.DrawableSize());
    }
}
BENCHMARK(BM_RenderedLevelFrame)->ArgName("level")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
