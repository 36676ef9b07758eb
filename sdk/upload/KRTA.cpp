/*
 * Queues analytics events on disk and uploads them in batches over HTTP. The track methods build
 * property maps that go through _reportEvent, which mixes in the super properties, or straight to
 * _report, which stores the record and restarts the debounce. Nothing is sent from there: Poll has
 * to be called regularly, and it seals the queued events into a batch once things are quiet and
 * sends the front batch. OnReply then removes the batch or schedules a retry, so one batch at a
 * time is under way and a batch stays stored until it is answered for good.
 */
#include "sdk/upload/KRTA.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "sdk/upload/KrtaRequest.h"

namespace tavik {
namespace {

// An unknown value is sent as JSON null, so its key is still present in the event.
engine::Json Opt(const std::optional<int32_t>& v) { return v ? engine::Json(*v) : engine::Json(nullptr); }

// Status 0 means no HTTP answer came. Server errors, 408 (timeout) and 429 (too many requests) may
// pass with time, while another 4xx would be refused again for the same body.
bool Retryable(int64_t status) { return status == 0 || status >= 500 || status == 408 || status == 429; }

}  // namespace

// The store reads settings_ and not the parameter, which has been moved from, so settings_ must be
// declared before store_. The constructor seals old events through id_, which must be ready by
// then too.
KRTA::KRTA(KrtaSettings settings, Identity identity)
    : settings_(std::move(settings)),
      id_(std::move(identity)),
      store_(settings_.dataDir),
      self_(std::make_shared<KRTA*>(this)) {
    // Events queued by an earlier run that ended inside the debounce go right after its stored batches.
    _dealReport();
}

// A reply may arrive after this object is gone; the callback reaches it only through self_ and
// gives up when that is empty.
KRTA::~KRTA() { *self_ = nullptr; }

// Gives {"project_alias": ..., "data": {"device_id": ..., "events": [...]}}, with "openid" added
// to data once an account id is known. The ids are read when the batch is sealed, not when each
// event happened.
std::string KRTA::BuildBody(const std::deque<engine::Json>& events) const {
    engine::Json data = engine::Json::object();
    data["device_id"] = id_.deviceId ? id_.deviceId() : std::string();
    engine::Json list = engine::Json::array();
    for (const auto& e : events) list.push_back(e);
    data["events"] = std::move(list);
    std::string openid = id_.accountId ? id_.accountId() : std::string();
    if (!openid.empty()) data["openid"] = openid;
    engine::Json body = engine::Json::object();
    body["project_alias"] = settings_.projectAlias;
    body["data"] = std::move(data);
    return body.dump();
}

// Later sources win: super properties replace the event's own, and extra replaces both. With level
// 1 in the properties, 2 in the super properties and 3 in extra, 3 is sent.
void KRTA::_reportEvent(const std::string& name, PropertyMap properties, const PropertyMap& extra) {
    if (!properties.is_object()) properties = PropertyMap::object();
    for (const auto& [k, v] : _superProperties.items()) properties[k] = v;
    if (extra.is_object())
        for (const auto& [k, v] : extra.items()) properties[k] = v;
    _report(name, std::move(properties));
}

void KRTA::_report(const std::string& eventId, PropertyMap properties) {
    if (!properties.is_object()) properties = PropertyMap::object();
    engine::Json eventType;
    bool hasType = properties.contains("event_type");
    // The type moves from the properties to the top level of the record, and only sys.userset
    // records carry it there, as null when none was given.
    if (hasType) {
        eventType = properties["event_type"];
        properties.erase("event_type");
    }
    engine::Json record = engine::Json::object();
    record["event_id"] = eventId;
    record["properties"] = std::move(properties);
    record["event_time"] = id_.now();
    if (eventId == "sys.userset") record["event_type"] = hasType ? eventType : engine::Json(nullptr);
    store_.AddEvent(std::move(record));
    // Each event pushes the deadline back, so a burst ends up in one batch, sealed kDebounceMs
    // after its last event.
    debounceAt_ = id_.now() + kDebounceMs;
}

void KRTA::_dealReport() {
    store_.SealEvents([this](const std::deque<engine::Json>& events) { return BuildBody(events); });
}

void KRTA::Poll() {
    if (stopped_) return;
    int64_t now = id_.now();
    // Sealing comes before sending, so a batch made in this call can leave in the same call. The
    // deadline is cleared first, and only a new event sets it again.
    if (debounceAt_ && now >= *debounceAt_) {
        debounceAt_.reset();
        _dealReport();
    }
    // A pending retry delay holds back newer batches too, which keeps them behind the front one.
    if (!inFlight_ && store_.batchCount() > 0 && now >= retryAt_) SendFront();
}

void KRTA::SendFront() {
    auto body = store_.FrontBatch();
    if (!body) return;
    inFlight_ = true;
    // Leaves the count when the answer lands or an engine reset drops the callback.
    ++uploadsInFlight_;
    // A shared_ptr runs its deleter even for a null pointer. The callback holds a copy, so the
    // count drops exactly once, when the last copy goes, whether the callback ran or was thrown
    // away.
    auto counted = std::shared_ptr<void>(nullptr, [](void*) { --uploadsInFlight_; });
    // Built anew for each attempt, so a retry sends the same body with a fresh time and nonce.
    engine::HttpRequest request = KrtaRequest::Build(settings_, *body, id_.now(), id_.newNonce());
    std::weak_ptr<KRTA*> weak = self_;
    engine::HttpClient::Get().Send(std::move(request),
                                   [weak, sent = *body, counted](const engine::HttpResponse& r) mutable {
                                       // The upload leaves the count before OnReply runs.
                                       counted.reset();
                                       auto self = weak.lock();
                                       if (self && *self) (*self)->OnReply(sent, r);
                                   });
}

void KRTA::OnReply(const std::string& body, const engine::HttpResponse& response) {
    inFlight_ = false;
    if (Retryable(response.status)) {
        // The wait doubles with each failure in a row: kFirstRetryMs, twice that, four times that,
        // up to kMaxRetryMs. Any final answer sets it back to 0.
        backoffMs_ = backoffMs_ == 0 ? kFirstRetryMs : std::min(backoffMs_ * 2, kMaxRetryMs);
        retryAt_ = id_.now() + backoffMs_;
        std::string why = response.status == 0 ? response.error : "status " + std::to_string(response.status);
        if (id_.debugLog) id_.debugLog("KRTA report error= " + why);
        engine::Log::Warning("analytics upload failed (" + why + "); the batch is kept and sent again in " +
                             std::to_string(backoffMs_ / 1000) + " s");
        return;
    }
    backoffMs_ = 0;
    retryAt_ = 0;
    // Refused batches are removed as well; otherwise one bad batch would block all those behind
    // it.
    store_.RemoveBatch(body);
    if (response.status >= 400) {
        engine::Log::Error("analytics batch dropped: the collector refused it with status " +
                           std::to_string(response.status));
        return;
    }
    if (id_.debugLog) id_.debugLog("res=" + response.body);
}

// Whole seconds since the last TrackAdStart, rounded up: 1200 ms gives 2. A single start time is
// kept, so a second start restarts the measure for later ad events.
double KRTA::AdDuration() const { return std::ceil(static_cast<double>(id_.now() - _adTime) / 1000.0); }

PropertyMap KRTA::AdProps(const AdEventParam& p, const char* action, bool withDuration) const {
    PropertyMap m = PropertyMap::object();
    m["placement"] = p.placement;
    m["action_type"] = action;
    if (withDuration) m["ad_duration"] = AdDuration();
    return m;
}

// The null properties become an empty object in _reportEvent.
void KRTA::TrackLevelStart(const LevelStartEventParam& p) { _reportEvent("level_start", nullptr, p.extra); }

void KRTA::TrackLevelLose(const LevelLoseEventParam& p) {
    _reportEvent(
        "level_lose",
        {{"use_time", Opt(p.useTime)}, {"revive_count", Opt(p.reviveCount)}, {"progress", Opt(p.progress)}},
        p.extra);
}

void KRTA::TrackLevelPass(const LevelPassEventParam& p) {
    _reportEvent("level_pass", {{"use_time", Opt(p.useTime)}, {"revive_count", Opt(p.reviveCount)}}, p.extra);
}

void KRTA::TrackLevelQuit(const LevelQuitEventParam& p) {
    _reportEvent(
        "level_quit",
        {{"progress", Opt(p.progress)}, {"revive_count", Opt(p.reviveCount)}, {"use_time", Opt(p.useTime)}},
        p.extra);
}

void KRTA::TrackLevelReplay(const LevelReplayEventParam& p) {
    _reportEvent(
        "level_replay",
        {{"progress", Opt(p.progress)}, {"revive_count", Opt(p.reviveCount)}, {"use_time", Opt(p.useTime)}},
        p.extra);
}

void KRTA::TrackLevelRevive(const LevelReviveEventParam& p) {
    _reportEvent(
        "level_revive",
        {{"progress", Opt(p.progress)}, {"use_time", Opt(p.useTime)}, {"revive_count", Opt(p.reviveCount)}},
        p.extra);
}

void KRTA::TrackLevelProgress(const LevelProgressEventParam& p) {
    _reportEvent("level_progress", {{"use_time", Opt(p.useTime)}, {"progress", p.progress}}, p.extra);
}

void KRTA::TrackLevelPropUse(const LevelPropUseEventParam& p) {
    _reportEvent("level_prop_use", {{"prop", p.prop}, {"progress", Opt(p.progress)}}, p.extra);
}

void KRTA::TrackLevelOperate(const LevelOperateEventParam& p) {
    // The operation becomes part of the event name: "skip" is reported as "level_skip".
    _reportEvent("level_" + p.operate, {{"progress", Opt(p.progress)}}, p.extra);
}

void KRTA::SetSuperProperties(const PropertyMap& map) {
    if (!map.is_object()) return;
    // Merges by key: new values replace old ones, and keys missing from the map stay.
    for (const auto& [k, v] : map.items()) _superProperties[k] = v;
}

void KRTA::ReportEvent(const std::string& name, const PropertyMap& map) { _reportEvent(name, map, nullptr); }

void KRTA::ReportUserInfo(const std::string& setType, const PropertyMap& map) {
    PropertyMap m = map.is_object() ? map : PropertyMap::object();
    // "ONCE" is translated to "user_setonce"; other types pass unchanged. The type overrides any
    // event_type in the caller's map, and _report then lifts it out. Super properties are not
    // mixed into user records.
    m["event_type"] = setType == "ONCE" ? std::string("user_setonce") : setType;
    _report("sys.userset", std::move(m));
}

void KRTA::TrackSdkInit(const SdkInitEventParam& p) {
    // A first start reports two events, the activation before the normal init.
    if (p.first) _reportEvent("sys.activate", {{"scene", p.scene}}, nullptr);
    _reportEvent("sdk_init", {{"scene", p.scene}}, nullptr);
}

void KRTA::TrackOnline(const TimeEventParam* p) {
    // Without a parameter the duration is sent as 0.
    _reportEvent("sys.online", {{"duration", p ? p->duration : 0}}, nullptr);
}

void KRTA::TrackLoadComplete(const LoadCompleteEventParam& p) {
    _reportEvent("load_complete", {{"duration", p.duration}}, nullptr);
}

void KRTA::TrackRegister(const InnerRegisterEventParam&) { _reportEvent("sys.register", nullptr, nullptr); }

void KRTA::TrackLogin(const InnerLoginEventParam&) { _reportEvent("sys.login", nullptr, nullptr); }

void KRTA::TrackGuideStart(const GuideEventParam& p) {
    _reportEvent("guide_start", {{"id", p.id}, {"guide_start", p.startOrEnd}}, p.extra);
}

void KRTA::TrackGuideEnd(const GuideEventParam& p) {
    _reportEvent("guide_end", {{"id", p.id}, {"startOrEnd", p.startOrEnd}}, p.extra);
}

void KRTA::TrackAdStart(const AdEventParam& p) {
    // Taken before the event is stored, since the later ad events measure their duration from
    // here. Ad events go straight to _report, so they carry neither super properties nor extras.
    _adTime = id_.now();
    _report("sys.ad", AdProps(p, "start", false));
}

void KRTA::TrackAdLoad(const AdEventParam& p) { _report("sys.ad", AdProps(p, "load", true)); }

void KRTA::TrackAdLoadFail(const AdErrorEventParam& p) {
    PropertyMap m = AdProps(p, "load_fail", true);
    m["error_code"] = p.errCode;
    m["error_msg"] = p.errMsg;
    _report("sys.ad", std::move(m));
}

void KRTA::TrackAdCancel(const AdEventParam& p) { _report("sys.ad", AdProps(p, "cancel", true)); }

void KRTA::TrackAdEnd(const AdEventParam& p) { _report("sys.ad", AdProps(p, "end", true)); }

}  // namespace tavik
