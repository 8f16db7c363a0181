/*
 * Holds one C stdio handle, null when nothing is open; a move hands it over and leaves null
 * behind, so two objects do not close the same one. Write failures do not interrupt the caller but
 * wait in a string for Close.
 */
#include "app/StreamedFile.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace App {

StreamedFile::~StreamedFile() {
    if (_file) std::fclose(_file);
}

StreamedFile::StreamedFile(StreamedFile&& other) noexcept
    : _file(std::exchange(other._file, nullptr)), _path(std::move(other._path)), _failure(std::move(other._failure)) {}

StreamedFile& StreamedFile::operator=(StreamedFile&& other) noexcept {
    if (this == &other) return *this;
    if (_file) std::fclose(_file);
    _file = std::exchange(other._file, nullptr);
    _path = std::move(other._path);
    _failure = std::move(other._failure);
    return *this;
}

bool StreamedFile::Open(const std::filesystem::path& file, std::string& error) {
    _path = file;
    _failure.clear();
    _file = std::fopen(file.c_str(), "wb");
    if (!_file) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

void StreamedFile::Append(std::string_view bytes) {
    if (!_file || bytes.empty()) return;
    // stdio buffers, so a full count here does not prove the bytes arrived: a full device may show
    // only in Flush or Close.
    if (std::fwrite(bytes.data(), 1, bytes.size(), _file) != bytes.size()) Remember(errno);
}

void StreamedFile::Flush() {
    if (_file && std::fflush(_file) != 0) Remember(errno);
}

bool StreamedFile::Close(std::string& error) {
    if (!_file) {
        error = _failure.empty() ? "the file was never opened" : _failure;
        return false;
    }
    Flush();
    // The handle is spent even when fclose fails, so the member is nulled first and the destructor
    // skips it.
    if (std::fclose(std::exchange(_file, nullptr)) != 0) Remember(errno);
    error = _failure;
    return _failure.empty();
}

void StreamedFile::Remember(int code) {
    if (_failure.empty()) _failure = code ? std::strerror(code) : "the write failed";
}

} // namespace App
