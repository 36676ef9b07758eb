#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/host/MessageReceiver.h"

namespace game {

// The game's bridge to its Java class "kivora.JSBridge": starts rewarded videos, vibration and sharing, and
// takes the Java side's answers, which arrive as host messages addressed to this component's object.
//
// Each request is answered once: the first answer takes the pending callback, later answers to the same
// request only log. A request made while another is pending answers the older one with false.
class AndroidAdAgent : public engine::Component, public engine::MessageReceiver {
public:
    static constexpr const char* kJavaClass = "kivora.JSBridge";

    static void ShowRewardAd(std::function<void(bool)> callback);
    static void ShowInterstitial();
    static void shareGame(const std::string& text, std::function<void()> succeed, std::function<void()> fail);
    static void updateGame();
    static void shortVibrator();
    static void longVibrator();

    // Answers of the Java side.
    static void OnVideoSuccess();
    static void OnVideoFail();
    void OnVideoClose(const std::string& text);
    void OnShareClose(const std::string& text);

    void OnHostMessage(const std::string& method, const std::string& arg) override;

    // Whether a video or share request waits for its answer.
    static bool HasPendingVideo() { return static_cast<bool>(_rewardCallBack); }
    static bool HasPendingShare() { return _shareSucCallBack || _shareFailCallBack; }

protected:
    void Start() override;

private:
    static bool CallJava(const std::string& method, const std::vector<std::string>& args = {});
    static void AnswerVideo(bool success);
    static void EnsureResetHandler();

    static inline std::function<void(bool)> _rewardCallBack;
    static inline std::function<void()> _shareSucCallBack;
    static inline std::function<void()> _shareFailCallBack;
};

}  // namespace game
