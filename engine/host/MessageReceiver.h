#pragma once
#include <string>

namespace engine {

// A component that takes messages from the host (the Java side's answers), by method name with one text
// argument (empty when the Java side sent none). Always called on the main thread.
class MessageReceiver {
public:
    virtual ~MessageReceiver() = default;
    virtual void OnHostMessage(const std::string& method, const std::string& arg) = 0;
};

}  // namespace engine
