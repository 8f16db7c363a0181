/*
 * Runs the game from callbacks of the page instead of a loop of its own. StartBrowserGame fills a
 * BrowserGame, hands it over to g_game and registers two callbacks: Frame polls input, steps the
 * world and shows the picture, and VisibilityChanged pauses or resumes. Once the world asks to
 * quit, Stop sets a flag that turns both callbacks into no-ops, while the world stays in memory
 * for leashbound_report.
 */
#ifdef __EMSCRIPTEN__
#include "app/BrowserGame.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "app/LevelChoice.h"
#include "app/RunCounters.h"
#include "app/RunReport.h"
#include "app/RunSeed.h"
#include "app/ServiceOptions.h"
#include "app/autoplay/AutoPlayer.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/platform/BrowserPage.h"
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

namespace App {

namespace {

constexpr float kLongestFrame = 0.1f;   // the return to a hidden page must not fast-forward the game

// Everything the page's frames use; it lives as long as the page.
struct BrowserGame {
    // Members are initialized in the order they are declared, so `options` has to stay above
    // `device`, which is built from it. The save folder must be set by then, as it is dereferenced
    // unchecked; StartBrowserGame fills in the default first.
    explicit BrowserGame(const LaunchOptions& given) : options(given), device(*options.saveDir) {}

    LaunchOptions options;
    std::uint64_t seed = 0;
    Engine::Device device;
    std::unique_ptr<Engine::PreferenceStore> store;
    Engine::Window window;
    Engine::Renderer renderer;
    Engine::Overlay overlay;
    RunCounters counters;
    std::optional<AutoPlayer> autoPlayer;
    // Empty until the content is registered and the window is open. Frame and Stop dereference it
    // without a check, which holds because the callbacks are registered after it is built.
    std::optional<Engine::World> world;
    std::optional<Engine::PlatformEvents> events;
    std::vector<Engine::InputEvent> frameEvents;
    std::chrono::steady_clock::time_point last;
    bool stopped = false;
};

// Set once, after everything in the start has succeeded, and not deleted. The callbacks and the
// exported report function reach the game through it.
BrowserGame* g_game = nullptr;

void Stop(BrowserGame& game) {
    // The page may go on calling Frame and VisibilityChanged after the end, and both return at
    // once when they see this flag, so the world is quit a single time.
    game.stopped = true;
    if (game.world->AuthoringFault()) {
        Engine::Log::Error("[Leashbound] The game cannot start on wrong data: " + *game.world->AuthoringFault());
    }
    game.world->Quit();   // quit handlers run and the store is flushed, as when a window closes
    Engine::Log::Info("[Leashbound] The game has ended; reload the page to play again.");
}

void Frame(BrowserGame& game) {
    if (game.stopped) return;
    Engine::World& world = *game.world;
    game.frameEvents.clear();
    game.events->Poll(game.frameEvents);
    for (const auto& event : game.frameEvents) world.InjectInput(event);
    const auto now = std::chrono::steady_clock::now();
    // An ordinary frame of 0.016 s passes unchanged, while a gap of 10 s counts as 0.1 s.
    const float elapsed = std::min(std::chrono::duration<float>(now - game.last).count(), kLongestFrame);
    // Moved on before the hidden check below, so time spent in hidden frames is not added to the
    // first visible one.
    game.last = now;
    // A page hidden while the browser still sends frames stays paused.
    if (Engine::BrowserPage::Hidden()) return;
    auto& rendering = world.System<Engine::RenderSystem>();
    // Read anew in each frame and before the step, so a canvas that changed its size is drawn at
    // the new size at once.
    rendering.SetScreenSize(game.window.DrawableSize());
    if (game.autoPlayer) game.autoPlayer->Play(world);
    world.Step(elapsed);
    game.counters.Observe(world);
    game.store->FlushIfDue(world.GetTime().unscaledTime);
    game.window.SwapBuffers();
    // Asked last, so the frame in which the game decided to quit is still counted and shown.
    if (world.QuitRequested()) Stop(game);
}

// Hidden, the game pauses at once: the browser may send no frame before the tab is closed, so the pause
// handlers run now and the store is flushed. Held fingers are lifted with the next frame.
void VisibilityChanged(BrowserGame& game, bool hidden) {
    if (game.stopped) return;
    // The change is dressed as the SDL event of a mobile app going to the background or coming
    // back, so PlatformEvents translates it by the same rules as polled events.
    SDL_Event event{};
    event.type = hidden ? SDL_APP_DIDENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND;
    std::vector<Engine::InputEvent> translated;
    game.events->Translate(event, translated);
    for (const auto& input : translated) {
        // Only the pause is delivered on the spot; whatever else the translation yields is
        // injected as ordinary input and waits for a step.
        if (input.type == Engine::InputEventType::Pause) {
            game.world->NotifyApplicationPause(true);
        } else {
            game.world->InjectInput(input);
        }
    }
    // Restarts the clock, so the first frame after the return measures from here and not from the
    // last frame before the page was hidden.
    game.last = std::chrono::steady_clock::now();
}

bool OpenWindow(BrowserGame& game) {
    if (!game.window.Open()) return false;
    if (!game.renderer.Initialize() || !game.overlay.Initialize()) {
        Engine::Log::Error("[Leashbound] The renderer could not start.");
        return false;
    }
    return true;
}

} // namespace

// Returns 2 for a refused level, 1 for wrong authored data or a window that does not open, and 0
// with the callbacks registered. The options are copied because the save folder may have to be
// filled in.
int StartBrowserGame(const LaunchOptions& given) {
    LaunchOptions options = given;
    if (!options.saveDir) options.saveDir = kBrowserSaveFolder;
    auto game = std::make_unique<BrowserGame>(options);
    game->seed = RunSeed(game->options);
    Engine::Random::InitSeed(game->seed);
    // Must come before the level check and RegisterGameContent, since the content is built from
    // the data below this root.
    Engine::AuthoredData::SetRoot(game->options.assetsDir.value_or(kBrowserAssetsFolder));
    try {
        const std::string levelRefusal =
            game->options.level ? CheckLevelIndex(*game->options.level, AuthoredLevelCount()) : "";
        if (!levelRefusal.empty()) {
            std::fputs(RefusalText(levelRefusal).c_str(), stderr);
            return 2;
        }
        RegisterGameContent();
    } catch (const Engine::AuthoringError& error) {
        Engine::Log::Error(std::string("[Leashbound] The game cannot start on wrong data: ") + error.what());
        return 1;
    }

    game->store = Engine::PreferenceStore::Open(game->device.SaveFolder() / "preferences.db");
    Engine::PreferenceStore::SetCurrent(game->store.get());
    if (game->options.level && *game->options.level != Infrastructure::Statistics::CurrentLevelIndex()) {
        Infrastructure::Statistics::SetCurrentLevelIndex(*game->options.level);
    }
    if (!OpenWindow(*game)) return 1;
    ApplyServiceOptions(game->options, false, game->device);
    if (game->options.autoplay) game->autoPlayer.emplace();

    game->world.emplace();
    Game::RegisterGameScenes(*game->world);
    game->world->Scenes().LoadScene(Game::kLoaderScene);
    game->events.emplace(game->window);
    game->world->System<Engine::RenderSystem>().Attach(&game->renderer, &game->overlay);
    game->last = std::chrono::steady_clock::now();

    // Ownership passes to the global before the callbacks are registered, because both dereference
    // g_game. Until this line a failed start frees the game by returning.
    g_game = game.release();   // the page keeps it
    Engine::BrowserPage::OnVisibilityChange([](bool hidden) { VisibilityChanged(*g_game, hidden); });
    Engine::BrowserPage::RunFrames([] { Frame(*g_game); });
    Engine::Log::Info("[Leashbound] Running in the browser, seed " + std::to_string(g_game->seed));
    return 0;
}

} // namespace App

// The page's window on the game: the run report (as --report writes it) as JSON text, valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* leashbound_report() {
    static std::string text;
    // The word null is itself valid JSON, so a page that asks before the game has started can
    // parse the answer like any other.
    if (App::g_game == nullptr || !App::g_game->world) return "null";
    text = App::BuildRunReport(*App::g_game->world, &App::g_game->counters, App::g_game->seed).dump();
    return text.c_str();
}

#endif
