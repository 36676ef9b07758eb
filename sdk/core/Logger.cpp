#include "sdk/core/Logger.h"

#include "engine/core/Log.h"

namespace tavik {

void Logger::Error(const std::string& msg) {
    if (level_ >= 1) engine::Log::Error(Tag + msg);
}
void Logger::Warn(const std::string& msg) {
    if (level_ >= 2) engine::Log::Warning(Tag + msg);
}
void Logger::Debug(const std::string& msg) {
    if (level_ >= 3) engine::Log::Info(Tag + msg);
}
void Logger::Info(const std::string& msg) {
    if (level_ >= 4) engine::Log::Info(Tag + msg);
}
void Logger::Log(const std::string& msg) {
    if (level_ == 5) engine::Log::Info(Tag + msg);
}

}  // namespace tavik
