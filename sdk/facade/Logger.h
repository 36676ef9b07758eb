#pragma once
#include <string>

namespace tavik {

enum class LoggerLevel { OFF = 0, ERROR = 1, WARN = 2, DEBUG = 3, INFO = 4, ALL = 5 };

// The SDK's levelled log: silent (OFF) until start-up sets a level; each line starts "[Tavik SDK]".
class Logger {
public:
    static void SetLevel(LoggerLevel level) { level_ = level; }
    static LoggerLevel level() { return level_; }
    static void Error(const std::string& msg);
    static void Warn(const std::string& msg);
    static void Debug(const std::string& msg);
    static void Info(const std::string& msg);

private:
    static inline LoggerLevel level_ = LoggerLevel::OFF;
};

}  // namespace tavik
