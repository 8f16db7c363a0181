#include "engine/base/FileOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Engine {

bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
    std::FILE* stream = std::fopen(file.c_str(), "wb");
    if (!stream) {
        error = std::strerror(errno);
        return false;
    }
    // A full device often takes the bytes into the buffer and refuses them only at the flush or the close.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() && std::fflush(stream) == 0;
    const int writeErrno = errno;
    const bool closed = std::fclose(stream) == 0;
    if (written && closed) return true;
    error = std::strerror(written ? errno : writeErrno);
    return false;
}

} // namespace Engine
