#pragma once
// The analytics client of this build: every event becomes one JSON object on its own line,
//   {"name":"level_start","parameters":{"level_number":1,...},"gameTime":12.5}
// in a file in the save folder, written and flushed when the events are sent. When the file would
// grow past its size limit it is moved aside (one older file is kept, "<name>.1<ext>") and a new
// one begins. A file that cannot be written costs the events, never the game: one log line says so.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "game/services/analytics/IAnalyticsClient.h"

namespace Zorvane::Scripts::MyAnalytics {

class AnalyticsEventFile : public IAnalyticsClient {
public:
    static constexpr char kFileName[] = "analytics.jsonl";
    static constexpr std::uintmax_t kDefaultSizeLimit = 1024 * 1024;   // bytes

    // `gameTime` says the game seconds an event is stamped with; by default the current world's.
    explicit AnalyticsEventFile(std::filesystem::path file, std::uintmax_t sizeLimit = kDefaultSizeLimit,
                                std::function<double()> gameTime = {});

    const std::filesystem::path& File() const { return _file; }
    // Where the file goes once it is full.
    std::filesystem::path RotatedFile() const;

    void ReportEvent(std::string_view name, const AnalyticsParameters& parameters) override;
    void SendBufferedEvents() override;

private:
    bool Open();
    void RotateIfFull(std::uintmax_t incoming);

    std::filesystem::path _file;
    std::uintmax_t _sizeLimit;
    std::function<double()> _gameTime;
    std::ofstream _stream;
    std::uintmax_t _size = 0;
    std::string _buffer;
    bool _failed = false;   // logged once; later events are dropped quietly
};

} // namespace Zorvane::Scripts::MyAnalytics
