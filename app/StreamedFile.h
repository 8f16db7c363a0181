#pragma once
// A file a run writes as it goes (the recording, the timeline): appended in pieces, pushed to the
// system every so often so a killed run leaves what it had, and closed with one verdict on whether
// every byte arrived. The first failure (a full device, a vanished folder) is kept for that verdict.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace App {

class StreamedFile {
public:
    StreamedFile() = default;
    ~StreamedFile();
    StreamedFile(StreamedFile&& other) noexcept;
    StreamedFile& operator=(StreamedFile&& other) noexcept;
    StreamedFile(const StreamedFile&) = delete;
    StreamedFile& operator=(const StreamedFile&) = delete;

    // Creates or empties the file; false with `error` set to the system's reason.
    bool Open(const std::filesystem::path& file, std::string& error);
    bool IsOpen() const { return _file != nullptr; }

    void Append(std::string_view bytes);
    void Flush();   // hands what was appended to the system
    // Flushes and closes; false with `error` when any byte did not reach the file.
    bool Close(std::string& error);

    const std::filesystem::path& Path() const { return _path; }

private:
    void Remember(int code);

    std::FILE* _file = nullptr;
    std::filesystem::path _path;
    std::string _failure;   // the first reason a write failed
};

} // namespace App
