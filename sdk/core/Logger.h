#pragma once
#include <string>

namespace tavik {

enum class LoggerLevel { OFF = 0, ERROR = 1, WARN = 2, DEBUG = 3, INFO = 4, ALL = 5 };

// The SDK's levelled log: silent (OFF) until start-up sets a level; each line starts "[Tavik SDK]". Error
// needs level 1, Warn 2, Debug 3, Info 4, Log exactly 5. Callers mask secrets first (LogMask).
class Logger {
  public:
    static constexpr const char* Tag = "[Tavik SDK]";

    static void SetLevel(LoggerLevel level) { level_ = static_cast<int>(level); }
    static void SetLoggerLevel(int level) { level_ = level; }
    static LoggerLevel level() { return static_cast<LoggerLevel>(level_); }
    static void Error(const std::string& msg);
    static void Warn(const std::string& msg);
    static void Debug(const std::string& msg);
    static void Info(const std::string& msg);
    static void Log(const std::string& msg);

  private:
    static inline int level_ = 0;
};

}  // namespace tavik
