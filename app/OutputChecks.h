#pragma once
// The files a run leaves behind (--report, --record, --timeline, --audio-out, --screenshot), checked before the run starts: a folder
// that is not there fails at once instead of after the whole run. What only the write can tell
// (a full device, a refused permission) still fails the run when the file is written.
#include <string>

#include "app/LaunchOptions.h"

namespace App {

// Empty when every output file can be created where it is asked for; otherwise the first reason it cannot.
std::string CheckOutputFiles(const LaunchOptions& options);

} // namespace App
