/*
 * Counts ad shows per place and day, and reports ads to the game server. TrackAdStart raises the
 * "all" count; TrackAdEnd first runs ReportAd, then raises "complete" and posts a second record;
 * TrackAdCancel just reports. The counters live in _jlAdData, are loaded from storage on first
 * use, written back after a change, and kept only while SdkConfig::JumpWechat is on. Failed
 * reports end in the same callback as successful ones, so the chain goes on either way.
 */
#include <chrono>
#include <ctime>

#include "sdk/bridge/GF.h"
#include "sdk/core/Logger.h"
#include "sdk/core/SafeJson.h"
#include "sdk/core/TimeUtil.h"
#include "sdk/core/ToolUtil.h"
#include "sdk/net/KRHttp.h"
#include "sdk/net/KRUtil.h"
#include "sdk/state/SdkConfig.h"
#include "sdk/state/SdkStorage.h"
#include "sdk/state/ServerData.h"
#include "sdk/state/TestData.h"

namespace tavik {
namespace {

constexpr const char* kJlKey = "tavik_jl_video_data";

// The device's local date and time with its UTC offset, as ISO 8601 text.
std::string LocalIsoTime() {
    const int64_t ms = TimeUtil::GetTime();
    const int offset = static_cast<int>(TimeUtil::LocalOffsetMs() / 1000);
    // Shifting the time first makes gmtime_r give local fields, whatever the process's own time
    // zone.
    std::time_t local = static_cast<std::time_t>(ms / 1000 + offset);
    std::tm tm{};
    gmtime_r(&local, &tm);
    char buf[40];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
    // The sign is split off so the divisions work on a positive number: -12600 s gives 210 minutes
    // and "-03:30", and 28800 s gives "+08:00".
    const int m = offset < 0 ? -offset / 60 : offset / 60;
    char zone[8];
    std::snprintf(zone, sizeof zone, "%c%02d:%02d", offset < 0 ? '-' : '+', m / 60, m % 60);
    return std::string(buf) + zone;
}

bool IsIOS() {
    return ToolUtil::IsIOS([] { return SdkStorage().GetSystemInfoSync().platform; });
}

}  // namespace

void KRHttp::LoadJlAdData() {
    if (_jlAdData) return;
    engine::Json data{{"video", engine::Json::object()}, {"ad_time", 0}};
    const auto text = SdkStorage().GetStorageSync<std::string>(kJlKey);
    if (!text.empty()) {
        try {
            auto stored = SafeJson::ParseObject(text, kJlKey);
            // Both keys must be present with the right type, because TrackAdStart reads ad_time
            // with get, which throws on other types. Damaged text leaves the empty counters in
            // place.
            if (SafeJson::Object(stored, "video") && SafeJson::Int(stored, "ad_time")) data = stored;
        } catch (const ErrorInfo& e) {
            Logger::Warn("本地广告计数损坏: " + e.errMsg);
        }
    }
    _jlAdData = data;
}

void KRHttp::TrackAdStart(const std::string& scene, const std::string& positionTag) {
    if (!SdkConfig::JumpWechat) return;
    LoadJlAdData();
    auto& d = *_jlAdData;
    const int64_t now = TimeUtil::GetTime();
    // A new day drops the counts of all places at once. The initial ad_time of 0 is an old day
    // too, so the first start stamps the current time.
    if (!TimeUtil::IsSameDay(d["ad_time"].get<int64_t>(), now)) {
        d["ad_time"] = now;
        d["video"] = engine::Json::object();
    }
    // Scene "home" with tag "top" uses the entry "home_top"; its first start stores all 1 and
    // complete 0.
    auto& entry = d["video"][scene + "_" + positionTag];
    if (!entry.is_object()) entry = {{"all", 0}, {"complete", 0}};
    entry["all"] = entry.value("all", int64_t{0}) + 1;
    SdkStorage().SetStorageSync(kJlKey, d.dump());
}

void KRHttp::TrackAdCancel() { ReportAd(); }

void KRHttp::TrackAdEnd(const std::string& scene, const std::string& positionTag, Done done) {
    ReportAd([this, scene, positionTag, done] {
        if (SdkConfig::JumpWechat) _checkJumpWx(scene, positionTag);
        engine::Json req{{"uvid", "1"},     {"video_id", "default"}, {"video_name", "默认视频"},
                         {"video_type", 3}, {"ecpm", "0"},           {"timestamp", LocalIsoTime()}};
        Req(
            Routers::Video, req, engine::Json::object(),
            [done](const std::string&) {
                if (done) done();
            },
            [done](const ErrorInfo&) {
                if (done) done();
            });
    });
}

void KRHttp::ReportAd(Done done) {
    auto end = [done] {
        if (done) done();
    };
    // Offline or before login the report is skipped but done still runs, so TrackAdEnd continues.
    if (!SdkConfig::Network || !ServerData::loginData) return end();
    engine::Json req{{"uid", ServerData::loginData->userId},
                     {"v", "1.0.0"},
                     {"version", "1.0.0"},
                     {"uvid", "1"},
                     {"video_id", "default"},
                     {"video_name", "默认视频"},
                     {"video_type", 1},
                     {"scene", KRUtil::GetLaunchOptionsSync().scene},
                     {"os", IsIOS() ? 1 : 2}};
    std::string route = Routers::Video;
    if (GF::pf == "tt") {
        route = Routers::DyReport;
    } else if (GF::pf == "ks") {
        route = Routers::KsReport;
        req["channel"] = "kuaishou";
    }
    if (TestData::TavikTest) {
        TestData::ReportAd = true;
        ShowModalParam modal;
        modal.title = "TavikSDK测试";
        modal.content = "广告事件上报成功";
        // A dialog that throws is just logged, so the request below still goes out.
        try {
            SdkStorage().ShowModal(modal);
        } catch (const std::exception& e) {
            Logger::Warn(std::string("测试弹窗失败: ") + e.what());
        }
    }
    Req(
        route, req, engine::Json::object(), [end](const std::string&) { end(); },
        [end](const ErrorInfo&) { end(); });
}

void KRHttp::_checkJumpWx(const std::string& scene, const std::string& positionTag) {
    if (!_jlAdData) return;
    auto& video = (*_jlAdData)["video"];
    const std::string key = scene + "_" + positionTag;
    // An end without a counted start is ignored; indexing would otherwise create an entry with
    // complete but no all.
    if (!video.is_object() || !video.contains(key)) return;
    auto& entry = video[key];
    entry["complete"] = entry.value("complete", int64_t{0}) + 1;
    SdkStorage().SetStorageSync(kJlKey, _jlAdData->dump());
    if (auto* agent = GF::agent.get()) {
        agent->AddTimer(30000, 1, TimerCallback::Unique("tavik_jump_check", [this, scene, positionTag, key] {
                            // Reset may have dropped the counters while the timer was running.
                            if (!_jlAdData) return;
                            // The counts are read when the timer fires, so ads shown meanwhile are
                            // included, and an entry dropped by a day change reads as 0 and 0.
                            const auto& e = (*_jlAdData)["video"].value(key, engine::Json::object());
                            GetUserLabel(scene, positionTag, e.value("all", int64_t{0}),
                                         e.value("complete", int64_t{0}));
                        }));
    }
}

void KRHttp::GetUserLabel(const std::string&, const std::string&, int64_t, int64_t) {}

}  // namespace tavik
