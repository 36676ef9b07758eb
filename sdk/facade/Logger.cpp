#include "sdk/facade/Logger.h"

#include "engine/core/Log.h"

namespace tavik {
namespace {
bool Enabled(LoggerLevel needed) { return static_cast<int>(Logger::level()) >= static_cast<int>(needed); }
}  // namespace

void Logger::Error(const std::string& msg) {
    if (Enabled(LoggerLevel::ERROR)) engine::Log::Error("[Tavik SDK]" + msg);
}
void Logger::Warn(const std::string& msg) {
    if (Enabled(LoggerLevel::WARN)) engine::Log::Warning("[Tavik SDK]" + msg);
}
void Logger::Debug(const std::string& msg) {
    if (Enabled(LoggerLevel::DEBUG)) engine::Log::Info("[Tavik SDK]" + msg);
}
void Logger::Info(const std::string& msg) {
    if (Enabled(LoggerLevel::INFO)) engine::Log::Info("[Tavik SDK]" + msg);
}

}  // namespace tavik
