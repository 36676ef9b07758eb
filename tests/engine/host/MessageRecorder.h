#pragma once
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/host/MessageReceiver.h"

// Records each host message with the frame, the thread and how many updates had run by then.
class MessageRecorder : public engine::Component, public engine::MessageReceiver {
public:
    struct Got {
        std::string method;
        std::string arg;
        int64_t frame;
        int updatesBefore;
        std::thread::id thread;
    };
    void OnHostMessage(const std::string& method, const std::string& arg) override {
        got.push_back(Got{method, arg, engine::Time::frameCount(), updates, std::this_thread::get_id()});
    }
    std::vector<std::pair<std::string, std::string>> Pairs() const {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& g : got) out.emplace_back(g.method, g.arg);
        return out;
    }
    std::vector<Got> got;
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

// A component that takes no messages.
class Bystander : public engine::Component {};
