#include "app/GameApplication.h"

#include <chrono>
#include <thread>

#include "app/RunReport.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlatformEvents.h"
#include "engine/platform/Window.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/PreferenceStore.h"
#include "game/shell/GameScenes.h"

#ifndef LEASHBOUND_ASSETS_DIR
#define LEASHBOUND_ASSETS_DIR "assets"
#endif

namespace App {

namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;
constexpr float kLongestWindowFrame = 0.1f;   // a stall (a dragged window) must not fast-forward the game

bool ShouldStop(const Engine::World& world, const LaunchOptions& options) {
    if (world.QuitRequested()) return true;
    if (options.frames && world.GetTime().frameCount >= *options.frames) return true;
    return options.seconds && world.GetTime().time >= *options.seconds - 1e-9;
}

void RunHeadless(Engine::World& world, const LaunchOptions& options) {
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(kHeadlessFrame));
    auto next = Clock::now();
    while (!ShouldStop(world, options)) {
        world.Step(kHeadlessFrame);
        if (options.realtime) {
            next += frame;
            std::this_thread::sleep_until(next);
        }
    }
}

void RunWindowed(Engine::World& world, Engine::Window& window, const LaunchOptions& options) {
    Engine::PlatformEvents events(window);
    std::vector<Engine::InputEvent> frameEvents;
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!ShouldStop(world, options)) {
        frameEvents.clear();
        events.Poll(frameEvents);
        for (const auto& event : frameEvents) world.InjectInput(event);
        const auto now = Clock::now();
        const float elapsed = std::chrono::duration<float>(now - last).count();
        last = now;
        world.Step(std::min(elapsed, kLongestWindowFrame));
        window.SwapBuffers();
    }
}

} // namespace

int RunGame(const LaunchOptions& options) {
    Engine::Random::InitState(static_cast<int>(options.seed.value_or(Engine::Random::NextSeed())));
    Engine::AuthoredData::SetRoot(options.assetsDir.value_or(LEASHBOUND_ASSETS_DIR));

    Engine::Device device(options.saveDir.value_or(std::filesystem::path{}));
    auto store = Engine::PreferenceStore::Open(device.SaveFolder() / "preferences.db");
    Engine::PreferenceStore::SetCurrent(store.get());

    Engine::Window window;
    bool headless = options.headless;
    if (!headless && !window.Open()) {
        Engine::Log::Warning("[Leashbound] No window could be opened: running headless.");
        headless = true;
    }

    int status = 0;
    {
        Engine::World world;
        Game::RegisterGameScenes(world);
        world.Scenes().LoadScene(0);
        if (headless) {
            RunHeadless(world, options);
        } else {
            RunWindowed(world, window, options);
        }
        world.Quit();
        if (options.report && !WriteRunReport(*options.report, world)) status = 1;
    }
    Engine::PreferenceStore::SetCurrent(nullptr);
    return status;
}

} // namespace App
