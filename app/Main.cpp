// The leashbound executable: parses the command line and runs the game.
#include <cstdio>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "app/LaunchOptions.h"
#include "app/OutputChecks.h"
#include "engine/base/Log.h"

#ifdef __EMSCRIPTEN__
#include "app/BrowserGame.h"
#endif

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const App::ParseResult parsed = App::ParseLaunchOptions(arguments);
    if (!parsed.ok()) {
        std::fputs(App::RefusalText(parsed.error).c_str(), stderr);
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(App::Usage().c_str(), stdout);
        return 0;
    }
    // Before the run, so a file that cannot be written does not cost the whole run first.
    if (const std::string error = App::CheckOutputFiles(parsed.options); !error.empty()) {
        Engine::Log::Error("[Leashbound] " + error);
        return 1;
    }
#ifdef __EMSCRIPTEN__
    // The page's frames run the game from here on; main returns and the page goes on.
    return App::StartBrowserGame(parsed.options);
#else
    return App::RunGame(parsed.options);
#endif
}
