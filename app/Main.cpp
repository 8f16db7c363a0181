// The leashbound executable: parses the command line and runs the game.
#include <cstdio>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "app/LaunchOptions.h"

// Errors are checked before help, so "--help --bogus" prints the error and the usage on stderr and
// exits with 2, while "--help" alone prints to stdout and exits with 0.
int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const App::ParseResult parsed = App::ParseLaunchOptions(arguments);
    if (!parsed.ok()) {
        std::fprintf(stderr, "leashbound: %s\n%s", parsed.error.c_str(), App::Usage().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(App::Usage().c_str(), stdout);
        return 0;
    }
    return App::RunGame(parsed.options);
}
