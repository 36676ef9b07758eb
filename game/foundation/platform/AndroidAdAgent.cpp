/*
 * Sends video, share, vibration and update requests to a Java class and routes its answers to the
 * callbacks waiting here. Those callbacks are static, so a request needs no component instance,
 * but the incoming messages enter through one. An answer empties its slot before the callback
 * runs, which leaves a repeated answer nothing to call.
 */
#include "game/foundation/platform/AndroidAdAgent.h"

#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/host/JavaBridge.h"

namespace game {

using engine::Log;

// The flag keeps repeated requests from adding the handler again. On an engine reset the pending
// callbacks are dropped without being called, so their requesters get no answer.
void AndroidAdAgent::EnsureResetHandler() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    engine::Engine::AddResetHandler([] {
        _rewardCallBack = nullptr;
        _shareSucCallBack = nullptr;
        _shareFailCallBack = nullptr;
    });
}

bool AndroidAdAgent::CallJava(const std::string& method, const std::vector<std::string>& args) {
    // A fresh call into the class each time; a missing class or method is logged by the bridge.
    return engine::JavaBridge::CallStatic(kJavaClass, method, args);
}

void AndroidAdAgent::ShowRewardAd(std::function<void(bool)> callback) {
    EnsureResetHandler();
    Log::Info("vandra----播放视频");
    if (auto older = std::exchange(_rewardCallBack, nullptr)) {
        // Its requester would otherwise wait for good (and its level stay paused).
        Log::Warning("AndroidAdAgent: the earlier video had no answer; it counts as failed");
        older(false);
    }
    _rewardCallBack = std::move(callback);
    // If the bridge reports failure, the request is answered with false right here. A caller must
    // therefore be ready for its callback to run before ShowRewardAd returns.
    if (!CallJava("PlayVideo")) AnswerVideo(false);
}

void AndroidAdAgent::ShowInterstitial() {
    Log::Info("vandra----全屏视频");
    CallJava("PlayFullVideo");
}

void AndroidAdAgent::shareGame(const std::string& text, std::function<void()> succeed, std::function<void()> fail) {
    EnsureResetHandler();
    _shareSucCallBack = std::move(succeed);
    _shareFailCallBack = std::move(fail);
    // A failed call is answered at once, as for videos. Both slots are empty before the fail
    // callback runs, so HasPendingShare is already false inside it.
    if (!CallJava("shareGame", {text})) {
        _shareSucCallBack = nullptr;
        if (auto f = std::exchange(_shareFailCallBack, nullptr)) f();
    }
}

void AndroidAdAgent::updateGame() { CallJava("updateGame"); }
void AndroidAdAgent::shortVibrator() { CallJava("shortVibrator"); }
void AndroidAdAgent::longVibrator() { CallJava("longVibrator"); }

void AndroidAdAgent::AnswerVideo(bool success) {
    // Taken before the call, so the callback may request the next video.
    if (auto callback = std::exchange(_rewardCallBack, nullptr)) callback(success);
}

void AndroidAdAgent::OnVideoSuccess() {
    Log::Info("kivora_game接收到java的OnVideoSuccess");
    AnswerVideo(true);
}

void AndroidAdAgent::OnVideoFail() {
    Log::Info("kivora_game接收到java的OnVideoFail");
    AnswerVideo(false);
}

void AndroidAdAgent::OnVideoClose(const std::string& text) {
    Log::Info("kivora_game接收到java的OnVideoClose：" + text);
    // Only the exact text "true" counts as watched; "True" or "1" is treated as an interrupted
    // video.
    const bool watched = text == "true";
    Log::Info(watched ? "kivora_game 观看视频完成" : "kivora_game 观看视频中断");
    AnswerVideo(watched);
}

void AndroidAdAgent::OnShareClose(const std::string& text) {
    Log::Info("kivora_game接收到java的OnShareClose：" + text);
    // Both slots are emptied whichever way the share ended, so the callback that is not used
    // cannot linger and answer a later share.
    auto succeed = std::exchange(_shareSucCallBack, nullptr);
    auto fail = std::exchange(_shareFailCallBack, nullptr);
    if (text == "true") {
        if (succeed) succeed();
    } else if (fail) {
        fail();
    }
}

void AndroidAdAgent::OnHostMessage(const std::string& method, const std::string& arg) {
    // These names must match the strings the Java side sends, letter for letter. The first two
    // messages ignore their argument.
    if (method == "OnVideoSuccess")
        OnVideoSuccess();
    else if (method == "OnVideoFail")
        OnVideoFail();
    else if (method == "OnVideoClose")
        OnVideoClose(arg);
    else if (method == "OnShareClose")
        OnShareClose(arg);
    else
        Log::Warning("AndroidAdAgent: unknown message " + method);
}

// The Java side addresses its answers to this object, so it has to outlive a scene change.
void AndroidAdAgent::Start() { engine::DontDestroyOnLoad(gameObject()); }

}  // namespace game

using game::AndroidAdAgent;
VANDRA_REGISTER_COMPONENT(AndroidAdAgent, "AndroidAdAgent")
