/*
 * Sends each line to one sink shared by the whole program, or to stderr while that sink is empty.
 * ScopedLogCapture installs its own sink and puts the previous one back when destroyed, so nested
 * captures must end in reverse order.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace Engine {

namespace {

Log::Sink& CurrentSink() {
    // Built on first use, so logging works even while other files' statics are being initialized.
    static Log::Sink sink;
    return sink;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}

} // namespace

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::Write(LogLevel level, std::string_view line) {
    if (auto& sink = CurrentSink()) {
        sink(level, line);
        return;
    }
    // A string_view need not end in a null character, so the length is passed explicitly.
    std::fprintf(stderr, "%s%.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

ScopedLogCapture::ScopedLogCapture() {
    // The sink holds this object's address, so a copy or move would leave it writing to the wrong
    // one.
    _previous = Log::SetSink([this](LogLevel, std::string_view line) { _lines.emplace_back(line); });
}

ScopedLogCapture::~ScopedLogCapture() { Log::SetSink(std::move(_previous)); }

bool ScopedLogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts lines, not occurrences: a line holding the fragment twice adds 1.
int ScopedLogCapture::Count(std::string_view fragment) const {
    int count = 0;
    for (const auto& line : _lines) {
        if (line.find(fragment) != std::string::npos) ++count;
    }
    return count;
}

} // namespace Engine
