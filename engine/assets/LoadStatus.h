#pragma once
#include <ostream>

namespace engine {

// State of an asynchronous load: None while it runs, then Succeeded or Failed.
enum class LoadStatus { None, Succeeded, Failed };

const char* ToString(LoadStatus status);
std::ostream& operator<<(std::ostream& out, LoadStatus status);

}  // namespace engine
