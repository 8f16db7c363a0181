/*
 * Answers the game's questions about its host through SDL, the file system and one firmware file.
 * The constructor settles the save folder first, because the identifier file lives inside it.
 * Failures are logged and replaced by a fallback or a false result, so a missing folder or file
 * does not stop the game.
 */
#include "engine/platform/Device.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <random>

#include "engine/base/Log.h"

namespace Engine {

namespace {

constexpr std::size_t kIdentifierLength = 32;

// Borrowed, not owned: whoever installs a device must replace or clear it before destroying that
// device.
Device* g_current = nullptr;

std::filesystem::path UserDataFolder() {
    char* path = SDL_GetPrefPath("", "Leashbound");
    if (path == nullptr) {
        Log::Warning(std::string("[Device] No user data folder (") + SDL_GetError() + "); saving beside the game");
        return std::filesystem::current_path() / "save";
    }
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

bool IsIdentifier(const std::string& text) {
    return text.size() == kIdentifierLength &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

std::string NewIdentifier() {
    std::random_device source;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string text(kIdentifierLength, '0');
    for (char& c : text) c = "0123456789abcdef"[digit(source)];
    return text;
}

// A file that cannot be opened yields an empty string, which callers treat as no answer. Trailing
// whitespace is cut, so a stored identifier's line ending does not count towards its 32
// characters.
std::string FirstLine(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::string line;
    std::getline(stream, line);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())) != 0) line.pop_back();
    return line;
}

} // namespace

Device::Device(std::filesystem::path saveFolder) : _saveFolder(std::move(saveFolder)) {
    if (_saveFolder.empty()) _saveFolder = UserDataFolder();
    // With an error code the call reports failure instead of throwing; a folder that already
    // exists is no error.
    std::error_code error;
    std::filesystem::create_directories(_saveFolder, error);
    if (error) Log::Error("[Device] Cannot create the save folder " + _saveFolder.string() + ": " + error.message());
}

Device* Device::Current() { return g_current; }

void Device::SetCurrent(Device* device) { g_current = device; }

std::string Device::Model() const {
    // Linux names the machine in its firmware table; phones' SDL builds have no such file.
    const std::string product = FirstLine("/sys/class/dmi/id/product_name");
    return product.empty() ? "Desktop" : product;
}

std::string Device::PlatformName() const { return SDL_GetPlatform(); }

const std::string& Device::Identifier() {
    // Later calls return the cached text without touching the disk.
    if (!_identifier.empty()) return _identifier;
    const std::filesystem::path file = IdentifierFile();
    _identifier = FirstLine(file);
    if (IsIdentifier(_identifier)) return _identifier;

    _identifier = NewIdentifier();
    std::ofstream stream(file, std::ios::trunc);
    stream << _identifier << '\n';
    // The new identifier still serves this run when it cannot be stored.
    if (!stream) Log::Warning("[Device] Cannot store the device identifier in " + file.string());
    return _identifier;
}

bool Device::OpenUrl(std::string_view url) {
    const std::string text(url);
    Log::Info("[Device] Open URL: " + text);
    // With opening off the caller still sees success, after the link was logged.
    if (!_opensUrls) return true;
    if (SDL_OpenURL(text.c_str()) != 0) {
        Log::Warning(std::string("[Device] Cannot open the URL: ") + SDL_GetError());
        return false;
    }
    return true;
}

void Device::SetKeepScreenOn(bool on) {
    if (on) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

} // namespace Engine
