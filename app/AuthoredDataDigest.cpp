/*
 * Hashes a folder into one text: it collects the regular files below the root, sorts their
 * relative paths and runs 64-bit FNV-1a over each name and its bytes. A single hash value goes by
 * reference through Mix and MixFile, so the order of those calls is part of the result.
 */
#include "app/AuthoredDataDigest.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string_view>
#include <system_error>
#include <vector>

namespace App {

namespace {

constexpr std::uint64_t kOffsetBasis = 0xcbf29ce484222325ull;
constexpr std::uint64_t kPrime = 0x100000001b3ull;

void Mix(std::uint64_t& hash, std::string_view bytes) {
    for (const char byte : bytes) {
        // Without the cast a byte of 0x80 or more would be sign-extended where char is signed, and
        // the digest would differ between platforms.
        hash ^= static_cast<unsigned char>(byte);
        hash *= kPrime;
    }
}

void MixFile(std::uint64_t& hash, const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::array<char, 1 << 14> buffer{};
    // The last read comes up short and ends the loop, but gcount still tells its bytes: a file of
    // 20000 bytes is mixed as 16384 and then 3616.
    while (stream) {
        stream.read(buffer.data(), buffer.size());
        Mix(hash, std::string_view(buffer.data(), static_cast<size_t>(stream.gcount())));
    }
}

} // namespace

std::string AuthoredDataDigest(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error)) files.push_back(std::filesystem::relative(it->path(), root, error));
    }
    // Directory iteration has no specified order, so the paths are sorted, with forward slashes on
    // every platform.
    std::ranges::sort(files, [](const auto& a, const auto& b) { return a.generic_string() < b.generic_string(); });
    std::uint64_t hash = kOffsetBasis;
    for (const auto& file : files) {
        // The name's end is marked, so moving bytes between a name and its file changes the digest.
        Mix(hash, file.generic_string());
        // The length is given because a view made from the literal alone would stop at the zero
        // and be empty.
        Mix(hash, std::string_view("\0", 1));
        MixFile(hash, root / file);
        Mix(hash, std::string_view("\0", 1));
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return std::string("fnv1a64:") + text;
}

} // namespace App
