#pragma once
// What replaying a recording (--script FILE with a header) changes for the run: the recorded seed,
// level and length unless the command line gives its own, fixed 1/60 s frames in a window too, and
// one line saying so when the recording came from another build or other authored data (the replay
// still runs). Plain lists of events change nothing.
#include <optional>
#include <string>

#include "app/InputScript.h"
#include "app/LaunchOptions.h"

namespace App {

// The options the run plays with: `given`, with what it left open filled in from the recording.
LaunchOptions ReplayOptions(const LaunchOptions& given, const InputScript& script);

// Why the run cannot replay the script (--autoplay would add a second player's touches); empty when it can.
std::string ReplayRefusal(const LaunchOptions& given, const InputScript& script);

// The one line a replay says when the recording came from elsewhere or was cut off; empty when it
// was made by this build on this data and ends cleanly.
std::string ReplayWarning(const InputScript& script, std::string_view build, std::string_view dataDigest);

} // namespace App
