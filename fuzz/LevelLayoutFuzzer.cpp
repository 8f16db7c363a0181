// An authored level file (assets/levels/*.json), read as the game reads it: through the assets folder and
// LevelLayout::Load. It reads, or fails with an AuthoringError whose one line names the file; nothing else
// may escape. Reading is all: building the level's objects needs the game's templates.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>

#include "engine/storage/AuthoredData.h"
#include "engine/storage/AuthoringError.h"
#include "fuzz/FuzzSupport.h"
#include "game/shell/LevelLayout.h"

namespace {

constexpr std::string_view kLevelPath = "levels/fuzzed.json";

// This process's own assets folder, removed at exit.
std::filesystem::path& AssetsFolder() {
    static std::filesystem::path folder;
    return folder;
}

// In memory where the system has a memory folder: a disk file rewritten for every input made the runs
// wait on the disk (ext4 flushes a file that is truncated and written again) about ten times longer
// than they computed.
std::filesystem::path TemporaryFolder() {
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

void MakeAssetsFolder() {
    std::string pattern = (TemporaryFolder() / "leashbound-fuzz-XXXXXX").string();
    FUZZ_CHECK(mkdtemp(pattern.data()) != nullptr);
    AssetsFolder() = pattern;
    std::filesystem::create_directories(AssetsFolder() / "levels");
    Engine::AuthoredData::SetRoot(AssetsFolder());
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(AssetsFolder(), ignored);
    });
}

void WriteLevel(std::string_view text) {
    std::ofstream file(Engine::AuthoredData::PathOf(kLevelPath), std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    FUZZ_CHECK(file.good());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    MakeAssetsFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteLevel(Fuzz::AsText(data, size));
    try {
        const Infrastructure::LevelLayout layout = Infrastructure::LevelLayout::Load(kLevelPath);
        std::set<std::string_view> ids;
        for (const Infrastructure::LevelLayout::Entry& entry : layout.Entries()) {
            FUZZ_CHECK(!entry.templateName.empty());
            FUZZ_CHECK(entry.id.empty() || ids.insert(entry.id).second);
        }
    } catch (const Engine::AuthoringError& error) {
        const std::string_view message = error.what();
        FUZZ_CHECK(message.starts_with(Engine::AuthoredData::PathOf(kLevelPath).string()));
        FUZZ_CHECK(message.find('\n') == std::string_view::npos);
    }
    return 0;
}
