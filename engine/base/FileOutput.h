#pragma once
// Writes a whole file and says whether every byte reached it: a full device, a missing folder or a
// refused permission fail here with the system's reason, instead of being taken for a written file.
// For the files a run leaves behind (the report, screenshots).
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// False, with `error` set to the reason ("No space left on device"), when the file was not written completely.
bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes, std::string& error);

} // namespace Engine
