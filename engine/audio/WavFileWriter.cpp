/*
 * Streams 16-bit mono samples to a file behind a 44-byte header. Open writes that header with zero
 * sizes to hold its place, Write appends samples and counts them, and Close goes back to the start
 * to write the header again from the count. Failures after opening don't stop the stream; they
 * gather in one stored message that Close reports.
 */
#include "engine/audio/WavFileWriter.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>

namespace Engine {

namespace {

// Lowest byte first, whatever the machine's own order: 44100 (0xAC44) in four bytes becomes 44 AC
// 00 00.
void PutLittleEndian(std::array<unsigned char, WavFileWriter::kHeaderSize>& bytes, std::size_t at, std::uint32_t value,
                     int size) {
    for (int index = 0; index < size; ++index) bytes[at + static_cast<std::size_t>(index)] = static_cast<unsigned char>(value >> (8 * index));
}

} // namespace

// A failure found here is lost, so a caller who needs the verdict calls Close first.
WavFileWriter::~WavFileWriter() {
    std::string ignored;
    Close(ignored);
}

bool WavFileWriter::Open(const std::filesystem::path& file, int sampleRate, std::string& error) {
    // Must come before the fields below are reset: a file still open gets its header from the old
    // rate and count.
    Close(error);
    error.clear();
    _path = file;
    _sampleRate = sampleRate;
    _samples = 0;
    _failure.clear();
    _file = std::fopen(file.string().c_str(), "wb");
    if (!_file) {
        error = std::strerror(errno);
        return false;
    }
    WriteHeader(0);
    return true;
}

void WavFileWriter::Write(std::span<const std::int16_t> samples) {
    if (!_file || samples.empty()) return;
    // WAV counts bytes in 32 bits: a run longer than about 13 hours keeps its first 2 GiB.
    constexpr std::uint64_t kMostSamples = (std::numeric_limits<std::int32_t>::max() - kHeaderSize) / 2;
    if (_samples + samples.size() > kMostSamples) return;
    std::array<unsigned char, 2 * 1024> bytes{};
    while (!samples.empty()) {
        const std::size_t count = std::min(samples.size(), bytes.size() / 2);
        for (std::size_t index = 0; index < count; ++index) {
            // Unsigned, so the split keeps the two's complement bits: -2 becomes 0xFFFE, stored as
            // FE FF.
            const auto value = static_cast<std::uint16_t>(samples[index]);
            bytes[2 * index] = static_cast<unsigned char>(value & 0xff);
            bytes[2 * index + 1] = static_cast<unsigned char>(value >> 8);
        }
        if (std::fwrite(bytes.data(), 1, 2 * count, _file) != 2 * count) Remember(errno);
        _samples += count;
        samples = samples.subspan(count);
    }
}

// With no file open this returns true and leaves `error` untouched, so a second call doesn't
// repeat an earlier failure.
bool WavFileWriter::Close(std::string& error) {
    if (!_file) return true;
    if (std::fflush(_file) != 0) Remember(errno);
    if (std::fseek(_file, 0, SEEK_SET) != 0) Remember(errno);
    // Write's limit keeps this product within 32 bits.
    WriteHeader(static_cast<std::uint32_t>(_samples * 2));
    if (std::fclose(_file) != 0) Remember(errno);
    _file = nullptr;
    if (_failure.empty()) return true;
    error = _failure;
    return false;
}

void WavFileWriter::WriteHeader(std::uint32_t dataBytes) {
    std::array<unsigned char, kHeaderSize> header{};
    std::memcpy(&header[0], "RIFF", 4);
    // Counts what follows this field: the header's other 36 bytes plus the data, so 100 samples
    // give 236.
    PutLittleEndian(header, 4, 36 + dataBytes, 4);
    std::memcpy(&header[8], "WAVEfmt ", 8);
    PutLittleEndian(header, 16, 16, 4);                                          // format chunk size
    PutLittleEndian(header, 20, 1, 2);                                           // PCM
    PutLittleEndian(header, 22, 1, 2);                                           // mono
    PutLittleEndian(header, 24, static_cast<std::uint32_t>(_sampleRate), 4);
    PutLittleEndian(header, 28, static_cast<std::uint32_t>(_sampleRate) * 2, 4);   // bytes per second
    PutLittleEndian(header, 32, 2, 2);                                           // bytes per frame
    PutLittleEndian(header, 34, 16, 2);                                          // bits per sample
    std::memcpy(&header[36], "data", 4);
    PutLittleEndian(header, 40, dataBytes, 4);
    if (std::fwrite(header.data(), 1, header.size(), _file) != header.size()) Remember(errno);
}

void WavFileWriter::Remember(int code) {
    // Never stores an empty text, which Close would read as success.
    if (_failure.empty()) _failure = code != 0 ? std::strerror(code) : "the write failed";
}

} // namespace Engine
