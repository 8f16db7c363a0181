#pragma once
// A fingerprint of the authored data a run plays on: every file below the assets folder, by its
// path relative to the folder and its bytes, in path order. A recording keeps it, so a replay on
// changed tuning or levels can say so. Meant to tell data apart, not to resist tampering.
#include <filesystem>
#include <string>

namespace App {

// "fnv1a64:" and sixteen hex digits; the same for the same files wherever the folder lies.
// A file that cannot be read counts as empty under its name.
std::string AuthoredDataDigest(const std::filesystem::path& root);

} // namespace App
