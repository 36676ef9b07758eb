#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* ToString(LogLevel level);

// The engine's log: every line goes to each sink; by default one sink writes to stderr.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(const std::string& text);
    static void Warning(const std::string& text);
    static void Error(const std::string& text);
    static void Write(LogLevel level, const std::string& text);

    // Returns a token for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int token);
    // Turns the default stderr sink on or off (tests keep it quiet).
    static void SetConsole(bool on);
};

// Replaces "{0}", "{1}" ... with the arguments' text.
std::string FormatText(const std::string& pattern, const std::vector<std::string>& args);

// Records every line while alive; tests assert on exact texts.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    bool Contains(const std::string& text) const;
    bool Contains(LogLevel level, const std::string& text) const;
    int Count(LogLevel level) const;
    void Clear() { lines_.clear(); }

private:
    int token_;
    std::vector<Line> lines_;
};

}  // namespace engine
