/*
 * Turns reported events into JSON lines in memory and appends them to a file when asked to send.
 * ReportEvent leaves the disk alone; SendBufferedEvents moves a full file aside, opens the stream
 * if it is closed, writes the whole buffer at once and empties it whatever the outcome. The stream
 * stays open between sends, and _size follows the file's length so the limit can be checked
 * without asking the file system again.
 */
#include "game/services/analytics/AnalyticsEventFile.h"

#include <cmath>
#include <system_error>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/core/World.h"

namespace Zorvane::Scripts::MyAnalytics {

namespace {

double CurrentGameTime() {
    const Engine::World* world = Engine::World::Current();
    return world ? world->GetTime().time : 0.0;
}

// Parameters keep the order they were added in; if a name occurs twice, the later value replaces
// the earlier one in its place.
nlohmann::ordered_json ToJson(const AnalyticsParameters& parameters) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        std::visit([&](const auto& value) { object[parameter.name] = value; }, parameter.value);
    }
    return object;
}

} // namespace

AnalyticsEventFile::AnalyticsEventFile(std::filesystem::path file, std::uintmax_t sizeLimit,
                                       std::function<double()> gameTime)
    : _file(std::move(file)), _sizeLimit(sizeLimit), _gameTime(gameTime ? std::move(gameTime) : CurrentGameTime) {}

// For analytics.jsonl: the extension comes off, ".1" is added and the extension goes back, giving
// analytics.1.jsonl.
std::filesystem::path AnalyticsEventFile::RotatedFile() const {
    std::filesystem::path rotated = _file;
    rotated.replace_extension();
    rotated += ".1";
    rotated += _file.extension();
    return rotated;
}

void AnalyticsEventFile::ReportEvent(std::string_view name, const AnalyticsParameters& parameters) {
    nlohmann::ordered_json line;
    line["name"] = name;
    line["parameters"] = ToJson(parameters);
    // Milliseconds are all a reader needs; the frame sums' float noise below them is left out.
    line["gameTime"] = std::round(_gameTime() * 1000.0) / 1000.0;
    // A text that is not UTF-8 is written with replacement characters rather than refused.
    _buffer += line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    _buffer += '\n';
}

void AnalyticsEventFile::SendBufferedEvents() {
    if (_buffer.empty()) return;
    if (_failed) {
        _buffer.clear();
        return;
    }
    // Must come before Open, because rotation closes the stream and the check below then opens a
    // fresh file.
    RotateIfFull(_buffer.size());
    if (!_stream.is_open() && !Open()) {
        _buffer.clear();
        return;
    }
    _stream.write(_buffer.data(), static_cast<std::streamsize>(_buffer.size()));
    _stream.flush();
    // Checked after the flush, since a full disk may show up only when the stream hands its bytes
    // over.
    if (!_stream) {
        _failed = true;
        Engine::Log::Warning("[MyAnalytics] Cannot write the analytics file " + _file.string() +
                             "; later events are dropped");
    } else {
        _size += _buffer.size();
    }
    _buffer.clear();
}

bool AnalyticsEventFile::Open() {
    std::error_code error;
    if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), error);
    // Append mode keeps the lines of earlier runs, so _size has to start from the length found on
    // disk.
    _stream.open(_file, std::ios::binary | std::ios::app);
    if (!_stream.is_open()) {
        _failed = true;
        Engine::Log::Warning("[MyAnalytics] Cannot open the analytics file " + _file.string() + "; events are dropped");
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(_file, error);
    _size = error ? 0 : size;
    return true;
}

// With a limit of 1000 and 900 bytes in the file, 100 more still fit (1000 <= 1000), while 101
// move the file aside first.
void AnalyticsEventFile::RotateIfFull(std::uintmax_t incoming) {
    if (!_stream.is_open()) {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(_file, error);
        _size = error ? 0 : size;
    }
    // An empty file takes even an event larger than the limit: it is never rotated away unwritten.
    if (_size == 0 || _size + incoming <= _sizeLimit) return;
    _stream.close();
    std::error_code error;
    // The rename replaces an older rotated file, which is why just one is kept.
    std::filesystem::rename(_file, RotatedFile(), error);
    if (error) {
        Engine::Log::Warning("[MyAnalytics] Cannot move the full analytics file aside (" + error.message() +
                             "); starting it again");
        std::filesystem::remove(_file, error);
    }
    _size = 0;
}

} // namespace Zorvane::Scripts::MyAnalytics
