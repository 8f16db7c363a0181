#pragma once
// Writes mixed sound to a WAV file (16-bit PCM, mono) as it comes, for listening to a run afterwards
// and for checking it. The header's sizes are filled in at Close; the first failed write (a full
// device) is kept for Close's verdict, so a cut-short file is never taken for a whole one.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>

#include "engine/audio/IAudioOutput.h"

namespace Engine {

class WavFileWriter final : public IAudioOutput {
public:
    WavFileWriter() = default;
    ~WavFileWriter() override;
    WavFileWriter(const WavFileWriter&) = delete;
    WavFileWriter& operator=(const WavFileWriter&) = delete;

    // Creates or empties the file; false with `error` set to the system's reason.
    bool Open(const std::filesystem::path& file, int sampleRate, std::string& error);
    bool IsOpen() const { return _file != nullptr; }
    void Write(std::span<const std::int16_t> samples) override;
    // Fills in the header and closes; false with `error` when any byte did not reach the file.
    bool Close(std::string& error);

    std::uint64_t SamplesWritten() const { return _samples; }
    const std::filesystem::path& Path() const { return _path; }

    static constexpr std::size_t kHeaderSize = 44;

private:
    void WriteHeader(std::uint32_t dataBytes);
    void Remember(int code);

    std::FILE* _file = nullptr;
    std::filesystem::path _path;
    int _sampleRate = 44100;
    std::uint64_t _samples = 0;
    std::string _failure;
};

} // namespace Engine
