/*
 * Carries one run from launch options to exit status: RunGame settles the options, seeds the
 * randomness, registers the content, opens the store and the window, then builds the world and
 * hands it to RunHeadless or RunWindowed. Both loops ask ShouldStop before each frame and advance
 * through StepFrame, sharing their state in a Session. Afterwards the recorders, the world's quit,
 * the sound file and the report are finished in a fixed order, and a failure in one of them sets
 * the status to 1 without skipping the rest.
 */
#include "app/GameApplication.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

#include "app/AudioOutputs.h"
#include "app/AuthoredDataDigest.h"
#include "app/BuildVersion.h"
#include "app/FrameScreenshot.h"
#include "app/GameContent.h"
#include "app/InputScript.h"
#include "app/LevelChoice.h"
#include "app/QuitSignals.h"
#include "app/Replay.h"
#include "app/RunCounters.h"
#include "app/RunReport.h"
#include "app/RunSeed.h"
#include "app/ServiceOptions.h"
#include "app/SessionRecorders.h"
#include "app/autoplay/AutoPlayer.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlatformEvents.h"
#include "engine/platform/Window.h"
#include "engine/render/Overlay.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/AuthoringError.h"
#include "engine/storage/PreferenceStore.h"
#include "game/infrastructure/saving/Statistics.h"
#include "game/shell/GameScenes.h"

#ifndef LEASHBOUND_ASSETS_DIR
#define LEASHBOUND_ASSETS_DIR "assets"
#endif

namespace App {

namespace {

constexpr float kFixedFrame = 1.0f / 60.0f;
constexpr float kLongestWindowFrame = 0.1f;   // a stall (a dragged window) must not fast-forward the game

// Asked before a frame and not after it, so a limit of 0 frames runs none. When both a frame and a
// time limit are given, the one reached first ends the run.
bool ShouldStop(const Engine::World& world, const LaunchOptions& options) {
    if (world.QuitRequested() || QuitSignals::Received()) return true;
    if (options.frames && world.GetTime().frameCount >= *options.frames) return true;
    // The small tolerance absorbs rounding in the summed time, so a clock that lands a hair below
    // the limit does not cost one more frame.
    if (options.seconds && world.GetTime().time >= *options.seconds - 1e-9) return true;
    // A screenshot run ends with its picture unless it was asked to go on.
    return options.screenshot && !options.frames && !options.seconds && world.GetTime().frameCount >= options.atFrame;
}

// Every authoring fault ends the run with this line, whether found at start or while a level builds.
void ReportWrongData(const std::string& fault) {
    Engine::Log::Error("[Leashbound] The game cannot start on wrong data: " + fault);
}

bool HasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

// Everything one run needs besides the world: the window side is empty in headless runs.
struct Session {
    // Only a reference: the options RunGame settled are declared before the session and so outlive
    // it.
    const LaunchOptions& options;
    std::optional<InputScript> script;
    std::optional<AutoPlayer> autoPlayer;
    std::optional<FrameScreenshot> screenshot;
    RunCounters counters;
    Engine::Window window;
    Engine::Renderer renderer;
    Engine::Overlay overlay;
    bool headless = false;
    bool fixedFrames = false;   // offscreen and screenshot runs step 1/60 s, so pictures are repeatable
    // Borrowed from RunGame, which owns the store; null means StepFrame has nothing to flush.
    Engine::PreferenceStore* store = nullptr;
    SessionRecorders recorders;
};

// The order is the contract here. The script and the auto player act before Capture, and Capture
// comes before the step that uses up the input. The counters observe the finished frame before the
// recorders, which are handed those counters.
void StepFrame(Engine::World& world, Session& session, float frameTime) {
    if (session.script) session.script->InjectDue(world);
    if (session.autoPlayer) session.autoPlayer->Play(world);
    session.recorders.Capture(world);
    world.Step(frameTime);
    session.counters.Observe(world);
    session.recorders.Observe(world, session.counters);
    // After the frame, so a change worth keeping made anywhere in it goes with this flush.
    if (session.store) session.store->FlushIfDue(world.GetTime().unscaledTime);
}

void RunHeadless(Engine::World& world, Session& session) {
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(kFixedFrame));
    auto next = Clock::now();
    while (!ShouldStop(world, session.options)) {
        StepFrame(world, session, kFixedFrame);
        if (session.options.realtime) {
            // The deadline advances from the previous deadline and not from the present, so a slow
            // frame is made up for. If the first frame takes 25 ms, the second one's deadline at
            // 33.3 ms is only 8.3 ms away. Without the realtime option the loop does not wait at
            // all.
            next += frame;
            std::this_thread::sleep_until(next);
        }
    }
}

void RunWindowed(Engine::World& world, Session& session) {
    Engine::PlatformEvents events(session.window);
    std::vector<Engine::InputEvent> frameEvents;
    auto& rendering = world.System<Engine::RenderSystem>();
    rendering.Attach(&session.renderer, &session.overlay);
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!ShouldStop(world, session.options)) {
        frameEvents.clear();
        events.Poll(frameEvents);
        for (const auto& event : frameEvents) world.InjectInput(event);
        // Set before StepFrame, where a script that carries a recorded screen size puts that size
        // in its place.
        rendering.SetScreenSize(session.window.DrawableSize());
        const auto now = Clock::now();
        const float elapsed = std::min(std::chrono::duration<float>(now - last).count(), kLongestWindowFrame);
        last = now;
        // With fixed frames the measured time is ignored, so a slow machine takes longer to play
        // the run but steps through the same game time.
        StepFrame(world, session, session.fixedFrames ? kFixedFrame : elapsed);
        if (session.screenshot) session.screenshot->AfterFrame(world.GetTime().frameCount, session.window.DrawableSize());
        session.window.SwapBuffers();
    }
    // The world is still used for the report and its quit after this loop, but it draws no more,
    // so it lets go of the renderer and overlay.
    rendering.Attach(nullptr, nullptr);
}

bool OpenWindow(Session& session) {
    if (session.options.screenshot && !HasDisplay()) {
        // The last argument 0 keeps a driver that is already set in the environment. It must
        // happen before the window opens, because SDL reads the variable when its video starts;
        // AudioOutputs looks at the same variable later.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);   // pictures without a display
        session.fixedFrames = true;
    }
    if (session.options.screenshot) session.fixedFrames = true;
    if (!session.window.Open()) return false;
    if (!session.renderer.Initialize() || !session.overlay.Initialize()) {
        Engine::Log::Error("[Leashbound] The renderer could not start.");
        return false;
    }
    return true;
}

} // namespace

// Returns 2 when the script or the level is refused, 1 when the start or the closing work fails,
// and 0 otherwise.
int RunGame(const LaunchOptions& given) {
    std::optional<InputScript> script;
    if (given.script) {
        std::string error;
        script = InputScript::Load(*given.script, error);
        // Load leaves the error empty on success, so after this line a non-empty text means either
        // a script that did not parse or a recording that does not go with the given options.
        if (script) error = ReplayRefusal(given, *script);
        if (!error.empty()) {
            Engine::Log::Error("[Leashbound] Bad input script: " + error);
            return 2;
        }
    }
    // A recording plays with its own seed, level and length unless the command line says otherwise.
    const LaunchOptions options = script ? ReplayOptions(given, *script) : given;
    // The values go by position and must follow the order of Session's members. The script is
    // moved from here, so the code below reads session.script; ReplayOptions has already taken
    // what it needs from the original.
    Session session{options, std::move(script), std::nullopt, std::nullopt, {}, {}, {}, {}, options.headless, false, nullptr, {}};
    if (options.autoplay) session.autoPlayer.emplace();
    if (options.screenshot) session.screenshot.emplace(*options.screenshot, options.atFrame);
    // Frames that a replay can repeat exactly, in a window too.
    if (options.record || (session.script && session.script->Header())) session.fixedFrames = true;

    const std::uint64_t seed = RunSeed(options);
    // Seeded before the content and the world are built, so random draws made there repeat with
    // the seed too.
    Engine::Random::InitSeed(seed);
    Engine::AuthoredData::SetRoot(options.assetsDir.value_or(LEASHBOUND_ASSETS_DIR));
    const bool replaysRecording = session.script && session.script->Header();
    // The digest reads every asset file, so it is worked out only for runs that write or replay a
    // recording.
    const std::string dataDigest =
        options.record || replaysRecording ? AuthoredDataDigest(Engine::AuthoredData::Root()) : std::string();
    if (replaysRecording) {
        // A different build or different data is only warned about; the replay still runs.
        if (const std::string warning = ReplayWarning(*session.script, BuildVersion(), dataDigest); !warning.empty()) {
            Engine::Log::Warning(warning);
        }
    }
    try {
        // Checked before the save store keeps the index for later runs.
        const std::string levelRefusal = options.level ? CheckLevelIndex(*options.level, AuthoredLevelCount()) : "";
        if (!levelRefusal.empty()) {
            std::fputs(RefusalText(levelRefusal).c_str(), stderr);
            return 2;
        }
        RegisterGameContent();
    } catch (const Engine::AuthoringError& error) {
        ReportWrongData(error.what());
        return 1;
    }

    const QuitSignals quitSignals;
    Engine::Device device(options.saveDir.value_or(std::filesystem::path{}));
    auto store = Engine::PreferenceStore::Open(device.SaveFolder() / "preferences.db");
    Engine::PreferenceStore::SetCurrent(store.get());
    session.store = store.get();
    // Only a change is written, so a replay that names the level the store already holds leaves the store as it was.
    if (options.level && *options.level != Infrastructure::Statistics::CurrentLevelIndex()) {
        Infrastructure::Statistics::SetCurrentLevelIndex(*options.level);
    }
    if (!session.recorders.Start(options, seed, dataDigest)) {
        Engine::PreferenceStore::SetCurrent(nullptr);
        return 1;
    }

    if (!session.headless && !OpenWindow(session)) {
        // A screenshot run has no purpose without a picture and fails here, while other runs go on
        // without a window.
        if (options.screenshot) return 1;
        Engine::Log::Warning("[Leashbound] No window could be opened: running headless.");
        session.headless = true;
    }
    // Comes after the attempt to open a window, since that may just have turned the run headless.
    ApplyServiceOptions(options, session.headless, device);

    int status = 0;
    AudioOutputs audio;   // outlives the world it plays for
    {
        // The inner block ends the world's life before the services are ended, the current store
        // is cleared and `audio` is destroyed.
        Engine::World world;
        if (!audio.Start(world, options, session.headless)) {
            EndServiceOptions();
            Engine::PreferenceStore::SetCurrent(nullptr);
            return 1;
        }
        Game::RegisterGameScenes(world);
        world.Scenes().LoadScene(Game::kLoaderScene);
        if (session.headless) {
            RunHeadless(world, session);
        } else {
            RunWindowed(world, session);
        }
        if (QuitSignals::Received()) Engine::Log::Info(std::string("[Leashbound] Quitting on ") + QuitSignals::SignalName());
        // Built while the world stands as the last frame left it, because Quit runs handlers that
        // may change it. It is written further down, after the sound file is closed.
        const nlohmann::ordered_json report = BuildRunReport(world, &session.counters, seed);
        if (session.screenshot && session.screenshot->Status(world.GetTime().frameCount) != 0) status = 1;
        if (!session.recorders.Finish(world)) status = 1;
        world.Quit();
        // Needs the world alive, as it detaches the outputs from the world's audio system.
        if (!audio.Finish(world)) status = 1;
        if (options.report && !WriteRunReport(*options.report, report)) status = 1;
        if (world.AuthoringFault()) {
            ReportWrongData(*world.AuthoringFault());
            status = 1;
        }
    }
    EndServiceOptions();
    // Withdrawn before `store` goes out of scope, so no dangling pointer stays behind as the
    // current store.
    Engine::PreferenceStore::SetCurrent(nullptr);
    return status;
}

} // namespace App
