#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/host/JavaProxy.h"

namespace engine {

// One static call into a Java class as its handler sees it.
struct JavaCall {
    std::string className;
    std::string method;
    std::vector<std::string> args;
    // Listener objects handed to Java with the call; the handler may keep them and call them later.
    std::vector<std::shared_ptr<JavaProxy>> proxies;
};

}  // namespace engine
