/*
 * Looks for output paths that plainly cannot be written and returns the first problem as one line,
 * or an empty string. It only queries the file system: no file or folder is created, and
 * permissions and free space are not examined.
 */
#include "app/OutputChecks.h"

#include <system_error>

namespace App {

namespace {

std::string CheckOutputFile(const std::filesystem::path& file, const std::string& what) {
    const std::string cannot = "Cannot write the " + what + " " + file.string() + ": ";
    // Passing an error code keeps these queries from throwing; a query that fails answers false,
    // so a folder that cannot be examined is reported as not existing.
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) return cannot + "it is a folder";
    const std::filesystem::path folder = file.parent_path();
    // A bare name such as "out.json" has no parent and lands in the current folder, so there is
    // nothing more to check.
    if (folder.empty()) return {};
    if (!std::filesystem::exists(folder, error)) return cannot + "the folder " + folder.string() + " does not exist";
    if (!std::filesystem::is_directory(folder, error)) return cannot + folder.string() + " is not a folder";
    return {};
}

} // namespace

std::string CheckOutputFiles(const LaunchOptions& options) {
    if (options.report) {
        if (std::string error = CheckOutputFile(*options.report, "report"); !error.empty()) return error;
    }
    if (options.record) {
        if (std::string error = CheckOutputFile(*options.record, "recording"); !error.empty()) return error;
    }
    if (options.timeline) {
        if (std::string error = CheckOutputFile(*options.timeline, "timeline"); !error.empty()) return error;
    }
    if (options.audioOut) {
        if (std::string error = CheckOutputFile(*options.audioOut, "sound file"); !error.empty()) return error;
    }
    if (options.screenshot) return CheckOutputFile(*options.screenshot, "screenshot");
    return {};
}

} // namespace App
