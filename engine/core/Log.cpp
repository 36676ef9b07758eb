/*
 * Sends each log line to stderr, if the console is on, and then to the registered sinks. One mutex
 * guards the sink table, the token counter and the console flag. LogCapture is built on the same
 * path: it registers a sink on construction and removes it by token on destruction. FormatText
 * stands apart and only fills in message patterns.
 */
#include "engine/core/Log.h"

#include <iostream>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, Log::Sink> sinks;
    int next = 1;
    bool console = true;
};

// Built on first use, so other static objects can log while they are being initialised.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Info(const std::string& text) { Write(LogLevel::Info, text); }
void Log::Warning(const std::string& text) { Write(LogLevel::Warning, text); }
void Log::Error(const std::string& text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, const std::string& text) {
    std::map<int, Sink> sinks;
    bool console;
    {
        // The sinks are copied under the lock and called after it is released, so a sink may
        // itself log, add or remove sinks without deadlock.
        std::lock_guard lock(State().mutex);
        sinks = State().sinks;
        console = State().console;
    }
    if (console) std::cerr << "[" << ToString(level) << "] " << text << "\n";
    for (auto& [token, sink] : sinks) sink(level, text);
}

int Log::AddSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    // Tokens rise from 1 and are not reused, and the map is ordered by them, so sinks run in the
    // order they were added.
    int token = State().next++;
    State().sinks[token] = std::move(sink);
    return token;
}

void Log::RemoveSink(int token) {
    std::lock_guard lock(State().mutex);
    State().sinks.erase(token);
}

void Log::SetConsole(bool on) {
    std::lock_guard lock(State().mutex);
    State().console = on;
}

// A placeholder that cannot be filled stays as written: "{0} of {1}" with the single argument "3"
// gives "3 of {1}". Inserted text is not scanned again.
std::string FormatText(const std::string& pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            size_t close = pattern.find('}', i);
            if (close != std::string::npos && close > i + 1) {
                std::string index = pattern.substr(i + 1, close - i - 1);
                bool digits = index.find_first_not_of("0123456789") == std::string::npos;
                // At most three digits, which also keeps stoul within range.
                if (digits && index.size() < 4) {
                    size_t n = std::stoul(index);
                    if (n < args.size()) {
                        out += args[n];
                        // Moves to the closing brace; the loop's own increment then steps past it.
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

LogCapture::LogCapture() {
    // The sink holds this object's address, which is why the class cannot be copied.
    token_ = Log::AddSink([this](LogLevel level, const std::string& text) {
        lines_.push_back({level, text});
    });
}

LogCapture::~LogCapture() { Log::RemoveSink(token_); }

// Compares whole lines; part of a line does not match.
bool LogCapture::Contains(const std::string& text) const {
    for (auto& l : lines_)
        if (l.text == text) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, const std::string& text) const {
    for (auto& l : lines_)
        if (l.level == level && l.text == text) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (auto& l : lines_)
        if (l.level == level) ++n;
    return n;
}

}  // namespace engine
