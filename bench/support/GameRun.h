#pragma once
// The real game as `leashbound --headless --autoplay --seed 17 --level L` runs it, for benchmarks: a fresh
// save folder and store, the game's content and scenes, and frames stepped as the executable steps them
// (the built-in player's touches, the world's frame, the run counters, the store's flush). A rendering
// benchmark attaches a renderer. Header only: a program that includes it links the executable's code.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <time.h>
#include <unistd.h>

#include "app/GameContent.h"
#include "app/LaunchOptions.h"
#include "app/RunCounters.h"
#include "app/RunReport.h"
#include "app/ServiceOptions.h"
#include "app/autoplay/AutoPlayer.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/platform/Device.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/PreferenceStore.h"
#include "game/infrastructure/saving/Statistics.h"
#include "game/shell/GameScenes.h"

namespace Bench {

inline double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

class GameRun {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr std::uint64_t kSeed = 17;

    explicit GameRun(int level)
        : _folder(std::filesystem::temp_directory_path() /
                  ("leashbound-bench-" + std::to_string(::getpid()) + "-" + std::to_string(level))) {
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        Engine::Random::InitSeed(kSeed);
        Engine::AuthoredData::SetRoot(std::filesystem::path(LEASHBOUND_SOURCE_DIR) / "assets");
        App::RegisterGameContent();
        _device = std::make_unique<Engine::Device>(_folder);
        _store = Engine::PreferenceStore::Open(_folder / "preferences.db");
        Engine::PreferenceStore::SetCurrent(_store.get());
        Infrastructure::Statistics::SetCurrentLevelIndex(level);
        App::LaunchOptions options;
        options.headless = true;
        options.autoplay = true;
        App::ApplyServiceOptions(options, true, *_device);
        _world = std::make_unique<Engine::World>();
        Game::RegisterGameScenes(*_world);
        _world->Scenes().LoadScene(Game::kLoaderScene);
    }

    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;
    ~GameRun() {
        _world->System<Engine::RenderSystem>().Attach(nullptr, nullptr);
        _world->Quit();
        _world.reset();
        App::EndServiceOptions();
        Engine::PreferenceStore::SetCurrent(nullptr);
        _store.reset();
        std::filesystem::remove_all(_folder);
    }

    struct FrameCost {
        double seconds = 0.0;      // wall clock
        double cpuSeconds = 0.0;   // the game thread's processor time
    };

    // One frame as the executable steps it; returns what the simulation took.
    FrameCost Frame() {
        _player.Play(*_world);
        const auto start = Clock::now();
        const double cpuStart = ThreadCpuSeconds();
        _world->Step(kFrame);
        _counters.Observe(*_world);
        _store->FlushIfDue(_world->GetTime().unscaledTime);
        return {std::chrono::duration<double>(Clock::now() - start).count(), ThreadCpuSeconds() - cpuStart};
    }

    // Frames are drawn from now on (both may be null, to stop drawing).
    void Draw(Engine::Renderer* renderer, Engine::Overlay* overlay, Engine::Vector2Int screen) {
        auto& rendering = _world->System<Engine::RenderSystem>();
        rendering.Attach(renderer, overlay);
        rendering.SetScreenSize(screen);
    }

    int FrameCount() const { return _world->GetTime().frameCount; }
    Engine::World& GetWorld() { return *_world; }
    double Report(const char* member) const {
        return App::BuildRunReport(*_world, &_counters, kSeed).value(member, 0.0);
    }
    int SaveCount() const { return _store->SaveCount(); }

private:
    std::filesystem::path _folder;
    std::unique_ptr<Engine::Device> _device;
    std::unique_ptr<Engine::PreferenceStore> _store;
    std::unique_ptr<Engine::World> _world;
    App::AutoPlayer _player;
    App::RunCounters _counters;
};

} // namespace Bench
