#pragma once
// Plain log lines for every module; callers prefix their own module ("[MyAds] ...").
// Tests capture lines with ScopedLogCapture instead of reading stderr.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
    static void Write(LogLevel level, std::string_view line);

    // Replaces the sink and returns the previous one; an empty sink restores stderr.
    static Sink SetSink(Sink sink);
};

// Collects every line written while it lives, and silences stderr meanwhile.
class ScopedLogCapture {
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return _lines; }
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;

private:
    std::vector<std::string> _lines;
    Log::Sink _previous;
};

} // namespace Engine
