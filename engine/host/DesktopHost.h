#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/host/DesktopHostSettings.h"

namespace engine {

// The game's Java class on the desktop. While alive it answers the static methods of "kivora.JSBridge":
// a video ("PlayVideo", "PlayFullVideo") is answered after the configured delay with "OnVideoSuccess",
// "OnVideoFail" or "OnVideoClose" ("false"); "shareGame" with "OnShareClose" ("true"); vibrations and
// "updateGame" are logged. Answers go to the bridge object through HostMessages. Create it on the main
// thread; an engine reset drops answers not yet sent.
class DesktopHost {
public:
    static constexpr const char* kBridgeClass = "kivora.JSBridge";
    static constexpr int kHookPriority =
        50;  // before HostMessages delivers, so a due answer arrives that frame

    explicit DesktopHost(DesktopHostSettings settings = {});
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // Changes apply to requests made afterwards.
    void setVideoAnswer(VideoAnswer answer);
    void setVideoDelay(double seconds);
    void setBridgeObject(const std::string& name);
    DesktopHostSettings settings() const;
    size_t pendingVideos() const;

    struct State;

private:
    std::shared_ptr<State> state_;
    std::vector<int> handlers_;
    int hook_ = 0;
};

}  // namespace engine
