#pragma once
#include <stdexcept>
#include <string>

namespace game {

// Raised while a configuration text is read into records; caught inside this module, never beyond it.
class ConfigReadError : public std::runtime_error {
public:
    explicit ConfigReadError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace game
