#pragma once
// Loads authored JSON documents (configuration, level layouts, template tuning) from the assets folder.
// Loading is strict: a missing file or a malformed document throws AuthoringError, and the reader that Open
// returns throws on a field of the wrong type, so the game never starts on wrong data.
#include "engine/storage/JsonReader.h"
#include "engine/storage/JsonRecord.h"

#include <filesystem>
#include <string_view>

namespace Engine {

class AuthoredData {
public:
    // The application sets the assets folder at start; until then it is "assets" below the working folder.
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    static std::filesystem::path PathOf(std::string_view relativePath);
    static bool Exists(std::string_view relativePath);

    // The parsed document at Root()/relativePath.
    static Json Load(std::string_view relativePath);
    // Load, then a strict reader over the document whose messages name the file.
    static JsonReader Open(std::string_view relativePath);
};

} // namespace Engine
